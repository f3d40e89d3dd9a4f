/*
 * Runs Python interpreters from the tests. RunPython starts a process with its output merged and
 * waits up to a minute. FindPython tries pyenv's installed versions and then the bare name on the
 * PATH, running each with -V. PythonReadsModule imports a module from a folder and fails only on a
 * SyntaxError.
 */
#include "support/Pythons.h"

#include <QDir>
#include <QProcess>

bool RunPython(const QString& python, const QStringList& args, QString& said) {
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(python, args);
    // A timeout or a nonzero exit code counts as failure, but the output is still read.
    const bool ran = run.waitForFinished(60000) && run.exitCode() == 0;
    said = QString::fromUtf8(run.readAll());
    return ran;
}

QString FindPython(const QString& major) {
    const QDir pyenv(QDir::homePath() + QStringLiteral("/.pyenv/versions"));
    QStringList tried;
    // Each pyenv folder whose name begins with major, such as 3.x for "3", gives
    // <folder>/bin/python3.
    for (const QString& version : pyenv.entryList({major + u'*'}, QDir::Dirs))
        tried.append(pyenv.filePath(version + QStringLiteral("/bin/python") + major));
    QString said;
    // The bare name, such as python3, is tried last, after every pyenv candidate.
    for (const QString& python : tried << QStringLiteral("python") + major) {
        if (RunPython(python, {QStringLiteral("-V")}, said))
            return python;
    }
    return QString();
}

bool PythonReadsModule(const QString& python, const QString& folder, const QString& module,
                       QString& said) {
    static const QString read = QStringLiteral(
        "import sys\nsys.path.insert(0, sys.argv[1])\ntry:\n    __import__(sys.argv[2])\n"
        "except SyntaxError:\n    raise\nexcept Exception:\n    pass\n");
    // -B keeps the import from writing bytecode files into the module folder.
    return RunPython(python, {QStringLiteral("-B"), QStringLiteral("-c"), read, folder, module},
                     said);
}
