// Reads the .sql files themselves, so that it needs none of the modules that use them.
#include "host/database/EmbeddedDatabase.h"
#include "testing/Database.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

// One statement of a .sql file, reaching from its heading to the next. The line is that of the
// heading, counted from 1, where a failure is reported.
struct Entry {
    QString name;
    int line;
    QString text;
    bool fragment = false;
};

// Comment lines stay as empty ones, so that the line of an error counts from the entry's heading.
std::vector<Entry> EntriesOf(const QString& path)
{
    QFile file(path);
    // A file that does not open fails the test but yields no entries, so the others are still
    // read.
    EXPECT_TRUE(file.open(QFile::ReadOnly | QFile::Text)) << path;
    std::vector<Entry> entries;
    int number = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        ++number;
        if (line.startsWith("-- name:")) {
            entries.push_back({line.section(':', 1).trimmed(), number});
        } else if (!entries.empty()) {
            // Once set, the mark stays for the whole entry. Lines before the first heading belong
            // to no entry and are dropped.
            entries.back().fragment |= line.startsWith("-- fragment");
            entries.back().text += (line.startsWith("--") ? QString() : line) + '\n';
        }
    }
    return entries;
}

using Statements = DatabaseTest;

TEST_F(Statements, EveryOneInTheTreeFitsTheSchema)
{
    for (QDirIterator files(SourcePath(), {"*.sql"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = QDir(SourcePath()).relativeFilePath(files.next());
        // The leading slash asks for a folder inside another one.
        if (path.contains(QRegularExpression("/(resources|tests|bench)/")))
            continue;
        for (const Entry& entry : EntriesOf(files.filePath())) {
            // The error of one entry becomes a failure at its heading, and the loop goes on, so
            // one run shows every statement that does not fit.
            try {
                if (!entry.fragment)
                    EmbeddedDatabase::Check(DatabaseSession(), entry.text);
            } catch (const EDatabaseError& error) {
                ADD_FAILURE_AT(qPrintable("src/" + path), entry.line) << entry.name << ": " << error.Message();
            }
        }
    }
}

TEST_F(Statements, EveryViewRoutineAndTriggerFitsTheSchema)
{
    for (const QString& problem : EmbeddedDatabase::CheckStoredCode(DatabaseSession()))
        ADD_FAILURE() << problem;
}

} // namespace
