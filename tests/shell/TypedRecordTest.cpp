/*
 * Checks how XML elements become the ordered entries of a record and how typed reads treat odd
 * values. The parse helper builds a record from a snippet, and the written helper flattens it to
 * key=value pairs, so one string comparison covers the keys, the values and their order.
 */
#include "shell/services/TypedRecord.h"

#include "platform/Numbers.h"
#include "platform/Xml.h"
#include "shell/services/Globals.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

// The wrapper gives the snippet the single root element that XML demands.
TypedRecord parse(const QByteArray& entries)
{
    return Globals.parse_xml(XmlDocument::parse("<any>" + entries + "</any>").root);
}

std::string written(const TypedRecord& record)
{
    QStringList pairs;
    for (const auto& entry : record.entries())
        pairs << entry.key + '=' + entry.text();
    return pairs.join(' ').toStdString();
}

TEST(TypedRecord, EachEntryIsReadByItsElementsName)
{
    const TypedRecord record = parse(R"(<string attr="s" value="007"/><integer attr="i" value="01.50"/>
        <integer attr="empty"/><integer attr="bad" value="x"/><hex attr="h" value="ffz"/>
        <array attr="a" value="1,,3"/><array attr="none" value=""/><boolean attr="yes" value="1"/>
        <boolean attr="no" value="true"/><float attr="skipped" value="1"/><string value="keyless"/>)");
    EXPECT_EQ(written(record), "s=007 i=1.5 empty=0 bad=NaN h=255 a=1,,3 none= yes=true no=false =keyless");
    EXPECT_EQ(record.list("a"), QStringList({"1", "", "3"}));
    EXPECT_EQ(record.list("none"), QStringList{""});
    EXPECT_EQ(record.number("s"), 7);
    EXPECT_TRUE(record.flag("yes"));
    EXPECT_FALSE(record.flag("no") || record.flag("bad") || record.flag("skipped"));
    EXPECT_FALSE(isNumber(record.number("skipped")));
    EXPECT_EQ(record.record("s"), nullptr);
}

TEST(TypedRecord, NumberedRecordsEndAtTheFirstGap)
{
    // The records come back by number, not by position in the document: elem_0 precedes elem_1,
    // and elem_3 is dropped because there is no elem_2.
    const TypedRecord record = parse(R"(<object attr="timer">
        <object attr="elem_1"><integer attr="ID" value="11"/></object><object attr="elem_3"/>
        <object attr="elem_0"><integer attr="ID" value="10"/></object></object>)");
    ASSERT_NE(record.record("timer"), nullptr);
    const auto timers = record.record("timer")->numberedRecords("elem_");
    ASSERT_EQ(timers.size(), 2u);
    EXPECT_EQ(written(timers[0]) + ' ' + written(timers[1]), "ID=10 ID=11");
}

TEST(TypedRecord, KeysKeepTheirOrderThroughChanges)
{
    // The second z replaces the value but keeps the first one's place. A key that was removed and
    // set again, as m is, goes to the end.
    TypedRecord record = parse(R"(<string attr="z" value="old"/><string attr="m"/><string attr="a"/>
        <integer attr="z" value="2"/>)");
    record.remove("m");
    record.set("a", "text");
    record.set("m", 5);
    record.set("f", true);
    EXPECT_EQ(written(record), "z=2 a=text m=5 f=true");
}

} // namespace
} // namespace lumo
