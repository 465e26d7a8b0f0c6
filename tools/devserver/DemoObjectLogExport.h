#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace zt::dev {

class DemoJournal;
class DevServer;

// One object's log as a file, to a signed-in caller with the journal's export right:
// - GET "journal/export?objectNumber=…[&partitionNum=…][&from=…][&to=…][&typeId=…]&format=…":
//   the journal entries of that number (DemoJournal) as a file of the format, named by its
//   "content-disposition" in a different way for each format, so that every reading of the
//   header shows: xlsx in the starred UTF-8 form, csv as a plain quoted name, docx as a plain
//   name with a path before it, pdf without the header at all;
//   403 with a "message" to an account without "EXPORT_EVENT_LOG_RECORDS", 400 without a
//   number or for another format.
// A test that wants a refusal or a server error enqueues it on the server for that path.
class DemoObjectLogExport
{
    Q_DISABLE_COPY_MOVE(DemoObjectLogExport)

public:
    DemoObjectLogExport() = default;

    // Where the entries come from; none answers an empty log.
    void setJournal(const DemoJournal& journal) { m_journal = &journal; }

    // The header each format's file is named by; empty for none.
    static QByteArray contentDisposition(const QString& format, const QString& number);

    void install(DevServer& server, const DemoAccess& access);

private:
    CannedReply exportLog(const ReceivedRequest& request) const;

    const DemoJournal* m_journal = nullptr;
    DemoAccess::Identify m_identify;
};

} // namespace zt::dev
