/*
 * Checks that the settings store keeps its rows through replacing, removing, unreadable files and
 * a full disk. Each test works in its own Sandbox, and a second store object on the same file
 * shows what was really saved, as opposed to what the first one holds in memory.
 */
#include "data/store/SQLite_myConfig.h"
#include "platform/Storage.h"
#include "support/FullDisk.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;

// Its texts contain both kinds of quotes and a piece of SQL, so it comes back equal only if the
// store treats them as plain data.
const ConfigRow chalet{7,      "L'\"été\"", "box.lan",         "8080",  "owner",  "'); DROP--",   "de", "12",
                       "Room", "Stube",     1'741'771'800'123, "00:11", "remote", "tunnel-secret"};

QByteArray bytesOf(const QString& name)
{
    QFile file(Storage::path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Config, RowsAreReplacedAndRemovedByIdAndComeBackInOrder)
{
    Sandbox world;
    SQLite_myConfig config;
    EXPECT_TRUE(config.rows().empty());
    const ConfigRow first = ConfigRow::defaultRow(0, 0, "fr");

    // The chalet has ID 7 too and replaces the first row written here. ID 0 is written third but
    // comes back first.
    for (const ConfigRow& row : {ConfigRow::defaultRow(7, 1, "en"), ConfigRow::defaultRow(3, 2, "en"), first, chalet})
        EXPECT_TRUE(config.replace(row));
    config.remove(3);
    config.remove(99);

    EXPECT_THAT(SQLite_myConfig().rows(), ElementsAre(first, chalet));
}

TEST(Config, TheFileIsPrivateGivesNothingAwayAndIsNotRewrittenByReading)
{
    Sandbox world;
    SQLite_myConfig().replace(chalet);
    const QByteArray bytes = bytesOf(SQLite_myConfig::fileName);

    // bytesOf gives nothing for a file it cannot open, and the searches below would then pass
    // without having checked a thing.
    ASSERT_FALSE(bytes.isEmpty());
    for (const QString& secret : {chalet.pwd, chalet.VPN_pwd, QString("myConfig")})
        EXPECT_FALSE(bytes.contains(secret.toUtf8()));
    for (const QString& path : {Storage::directory(), Storage::path(SQLite_myConfig::fileName)}) {
        EXPECT_TRUE(path.startsWith(world.path()));
        EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    }
    SQLite_myConfig().rows();
    EXPECT_EQ(bytesOf(SQLite_myConfig::fileName), bytes);
}

TEST(Config, AFileThatCannotBeReadIsSetAsideAndNeverOverwritten)
{
    Sandbox world;
    SQLite_myConfig("config", "another.key.1234").replace(chalet);
    SQLite_myConfig config("config");
    EXPECT_TRUE(config.rows().empty());

    config.replace(chalet);
    // One missing byte makes the file unreadable, and the same object has to notice that on its
    // next read. The first name for files set aside is taken by then, so this one gets the ending
    // -2.
    const QByteArray cut = bytesOf("config").chopped(1);
    ASSERT_TRUE(Storage::writeAtomically(Storage::path("config"), cut));
    EXPECT_TRUE(config.rows().empty());

    EXPECT_THAT(SQLite_myConfig("config.unreadable", "another.key.1234").rows(), ElementsAre(chalet));
    EXPECT_EQ(bytesOf("config.unreadable-2"), cut);
}

TEST(Config, AFullDiskLosesNeitherTheFileNorTheChange)
{
    Sandbox world;
    SQLite_myConfig config;
    const ConfigRow first = ConfigRow::defaultRow(0, 0, "en");
    config.replace(first);
    {
        const FullDisk full(1000);
        // The failed write is reported, yet the object keeps the new row in memory while the file
        // still holds only the old one.
        EXPECT_FALSE(config.replace(chalet));
        EXPECT_THAT(config.rows(), ElementsAre(first, chalet));
        EXPECT_THAT(SQLite_myConfig().rows(), ElementsAre(first));
    }
    // Called for its effect: with room on the disk again, reading also stores the change that was
    // still waiting.
    config.rows();
    EXPECT_THAT(SQLite_myConfig().rows(), ElementsAre(first, chalet));
}

} // namespace
} // namespace lumo
