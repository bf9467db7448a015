#include "platform/SaveDialog.h"

#include "support/FullDisk.h"
#include "support/Sandbox.h"
#include "support/SaveDialogDriver.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

TEST(SaveDialog, WritesWhereTheUserConfirms)
{
    Sandbox world;
    SaveDialog::offer("old.csv", "old");
    SaveDialog::offer("12.3.2025_Export.csv", "a;b\n");
    EXPECT_EQ(SaveDialogDriver::offeredName(), "12.3.2025_Export.csv");

    QFile file(SaveDialogDriver::saveInto(world.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "a;b\n");
    EXPECT_FALSE(SaveDialogDriver::isOpen());
}

TEST(SaveDialog, AsksAgainWhenTheFileCannotBeWritten)
{
    Sandbox world;
    SaveDialog::offer("graph.png", "bytes");
    {
        const FullDisk full(2);
        EXPECT_FALSE(QFile::exists(SaveDialogDriver::saveInto(world.path())));
    }
    EXPECT_EQ(SaveDialogDriver::offeredName(), "graph.png");

    SaveDialogDriver::cancel();
    EXPECT_FALSE(SaveDialogDriver::isOpen());
}

} // namespace
} // namespace lumo
