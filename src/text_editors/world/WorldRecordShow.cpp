/*
 * Ends a record's display, telling damage that the last load already reported apart from a fault
 * of the program. When the record did not read whole and the load gave a reason, it shows a box
 * instead of reporting the pending failure.
 */
#include "text_editors/world/WorldRecordShow.h"

#include "platform/MessageBox.h"
#include "shell/modMain.h"

bool EndRecordShow(const WorldRecordFile& file, int record, bool complete,
                   const PendingFailure& failure) {
    // The reason is looked up only for an incomplete record. An empty reason means the load told
    // nothing of it, so the failure is the program's; that failure is reported and the call
    // returns false.
    const QString why = complete ? QString() : file.told->why(record);
    if (why.isEmpty()) {
        ReportPending(failure, file.showProc);
        return complete;
    }
    // The pending failure is not reported on this path, because the load already accounted for the
    // damage.
    MsgBox(file.kind + QStringLiteral(" # ") + QString::number(record) +
               QStringLiteral(" cannot be read whole from your ") + file.fileName +
               QStringLiteral(": ") + why +
               QStringLiteral(", as the editor told when it opened. ") +
               (file.told->lacks(record) ? QStringLiteral("It is listed empty")
                                         : QStringLiteral("What could be read is shown")) +
               QStringLiteral("; it cannot be updated, and ") +
               (file.saved ? QStringLiteral("a save writes it back as it was read.")
                           : QStringLiteral("the editor will not save this file.")) +
               QStringLiteral("\r\n\r\nPlease mend your ") + file.fileName +
               QStringLiteral(" and open the editor again."),
           MsgButtons::Ok, MsgIcon::Exclamation,
           QStringLiteral("Unreadable ") + file.kind.toLower() + QStringLiteral("..."));
    return false;
}
