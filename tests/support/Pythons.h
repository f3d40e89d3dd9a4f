#pragma once

#include <QString>
#include <QStringList>

// The Pythons a module builds with, run on the files the editors save.

// Whether `python` ran with `args` and ended well; `said` learns its output.
bool RunPython(const QString& python, const QStringList& args, QString& said);

// pyenv's python2 or python3 (its shims on the PATH are slow, and fail
// without a version), else the one on the PATH; empty where there is none.
QString FindPython(const QString& major);

// Whether `python` reads the module `module` ("module_troops") of `folder` as
// far as Python reads it: a SyntaxError fails, the module's own imports (not
// there) do not; `said` learns what it said.
bool PythonReadsModule(const QString& python, const QString& folder, const QString& module,
                       QString& said);
