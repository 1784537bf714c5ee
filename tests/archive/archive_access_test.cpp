// Reaching the archive: its address, what it refuses, what a failed write leaves behind.
#include "archive/archive_location.h"

#include "archive/archive_rig.h"

#include "support/file_system_limits.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace korven {
namespace {

using test::ArchiveRig;
using test::Backend;

TEST(ArchiveLocation, TakesEitherAddressFormOrAFileAndNamesItWithoutThePassword) {
    struct Case {
        QString text;
        QString name;
        QString password;
    };
    for (const Case& c : {
             Case{"postgresql://ops:secret@db.example:5433/korven",
                  "postgresql://ops@db.example:5433/korven", "secret"},
             Case{"postgres:///korven?host=/run/pg&user=ops",
                  "postgresql://ops@/korven?host=/run/pg", ""},
             Case{"plant.sqlite", QDir::current().absoluteFilePath("plant.sqlite"), ""},
             Case{"", "/opt/korven/korven-archive.sqlite", ""},
         }) {
        const LocationParse parse = parseArchiveLocation(c.text, "/opt/korven");
        ASSERT_TRUE(parse.location) << qPrintable(c.text);
        EXPECT_EQ(parse.location->name(), c.name);
        EXPECT_EQ(parse.location->password, c.password);
    }
    const LocationParse bad = parseArchiveLocation("postgresql://db/a/b", {});
    EXPECT_FALSE(bad.location);
    EXPECT_TRUE(bad.error.startsWith("postgresql://db/a/b is no PostgreSQL address"));
}

TEST(ArchiveFailure, AnArchiveThatCannotBeWrittenLeavesTheDownloadSavedAndHoldsNoneOfIt) {
    for (const bool fullDisk : {true, false}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "read-only archive");
        ArchiveRig rig(Backend::Sqlite);
        ASSERT_TRUE(rig.openArchive());
        UnattendedEnd end;
        if (fullDisk) {
            // Room for the table of 600 lines, not for their archive.
            const test::FileSizeLimit limit(100000);
            end = rig.download({true, 0, 0, rig.folder.path("t.txt")});
        } else {
            // Another user may use the folder and its files, but not write the archive.
            rig.store.reset();
            chmod(QFile::encodeName(rig.folder.path()).constData(), 0777);
            for (const QString& name : QDir(rig.folder.path()).entryList(QDir::Files))
                chmod(QFile::encodeName(rig.folder.path(name)).constData(), 0666);
            chmod(QFile::encodeName(rig.address).constData(), 0444);
            const test::AsUnprivilegedUser nobody;
            ASSERT_TRUE(rig.openArchive());
            end = rig.download({true, 0, 0, rig.folder.path("t.txt")});
        }
        EXPECT_EQ(end, UnattendedEnd::BadSetup);
        EXPECT_EQ(rig.tableBlocks("t.txt").size(), 600);
        EXPECT_EQ(rig.storedPointer(), 600);
        ASSERT_FALSE(rig.problems.isEmpty());
        EXPECT_TRUE(
            rig.problems.last().startsWith("the archive " + rig.address + " cannot be written"))
            << rig.problems.last().toStdString();
        EXPECT_TRUE(rig.archivedLines().isEmpty());
        EXPECT_EQ(rig.port.logger().commands().last(), "Z") << "the logger scans again";
    }
}

TEST(ArchiveFailure, RefusesAFileThatIsNoArchiveAndAnArchiveOfANewerProgram) {
    ArchiveRig rig(Backend::Sqlite);
    rig.folder.write("archive.sqlite", QByteArray(4096, 'x'));
    ArchiveStore notOne(*parseArchiveLocation(rig.address, {}).location);
    EXPECT_FALSE(notOne.open());
    EXPECT_EQ(rig.folder.read("archive.sqlite"), QByteArray(4096, 'x'));

    QFile::remove(rig.address);
    ASSERT_TRUE(rig.openArchive());
    rig.store.reset();
    {
        QSqlDatabase raw =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(rig.address);
        ASSERT_TRUE(raw.open());
        QSqlQuery(raw).exec(QStringLiteral("UPDATE korven_schema SET version = 2"));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    ArchiveStore newer(*parseArchiveLocation(rig.address, {}).location);
    const FileStatus opened = newer.open();
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.path, rig.address);
    EXPECT_TRUE(opened.error.contains("schema version 2")) << opened.error.toStdString();
}

TEST(ArchiveFailure, AnImportWithATableThatIsNotOneStoresNothing) {
    ArchiveRig rig(Backend::Sqlite);
    ASSERT_TRUE(rig.openArchive());
    ASSERT_EQ(rig.run({false, 0, 9, rig.folder.path("good.txt")}), UnattendedEnd::Done);
    QByteArray cut = rig.folder.read("good.txt");
    cut[104 + 30] = 'x'; // the separator after channel 0 of the second line
    rig.folder.write("bad.txt", cut);
    EXPECT_EQ(rig.import({"good.txt", "bad.txt"}), UnattendedEnd::BadSetup);
    EXPECT_EQ(rig.problems.last(),
              rig.folder.path("bad.txt") + ": not a block table: line 2 is not a block's line");
    EXPECT_TRUE(rig.archivedLines().isEmpty());
}

} // namespace
} // namespace korven
