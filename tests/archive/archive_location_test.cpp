#include "archive/archive_location.h"

#include <QDir>

#include <gtest/gtest.h>

namespace korven {
namespace {

// Both PostgreSQL forms, a file and the default file; messages name the
// archive without its password.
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

} // namespace
} // namespace korven
