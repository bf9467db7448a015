#include "platform/Xml.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

TEST(Xml, ReadsLocalNamesAttributesAndText)
{
    const XmlDocument document = XmlDocument::parse("\n<?xml version='1.0' encoding='ISO-8859-1'?>\n"
                                                    "<or:panel name='K\xFC"
                                                    "che'>\n <a>1 &lt; <![CDATA[<2>]]></a>\n"
                                                    " <!-- remark --><b x=''> </b>\n</or:panel>\n");

    EXPECT_EQ(document.kind, XmlDocument::Rooted);
    EXPECT_EQ(document.root,
              (XmlElement{"panel", {{"name", "Küche"}}, {}, {{"a", {}, "1 < <2>"}, {"b", {{"x", ""}}, " "}}}));
}

TEST(Xml, TellsPlainTextFromBrokenOrHostileMarkup)
{
    for (const char* plain : {"", " \n", "OK & done"})
        EXPECT_EQ(XmlDocument::parse(plain).kind, XmlDocument::NoMarkup) << plain;

    const QByteArray deep = QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000);
    for (const QByteArray& broken : QByteArrayList{"<a><b></a>", "<a><b/>", "<a/><b/>", "Warning<a/>", "<a>\xFF</a>",
                                                   deep, "<!DOCTYPE a [<!ENTITY x 'xx'>]><a>&x;</a>"}) {
        const XmlDocument document = XmlDocument::parse(broken);
        EXPECT_EQ(document.kind, XmlDocument::Malformed) << broken.left(60).toStdString();
        EXPECT_EQ(document.root, XmlElement());
    }
}

TEST(Xml, WhatIsWrittenReadsBackWithoutWhatXmlCannotCarry)
{
    const QString awkward = "<\"é\" & ]]>\r\n\t😀";
    const XmlElement sound{"xml", {{"v", awkward}}, {}, {{"Température_1", {}, awkward}}};
    XmlElement spoilt = sound;
    spoilt.children[0].text += QString(QChar(1)) + QChar(0) + QChar(0xFFFF);
    spoilt.attributes.push_back({"v", "twice"});
    for (const char* name : {"", "1a", "a b", "a:b", "a>", "a\n"}) {
        spoilt.add({name});
        spoilt.setAttribute(name, "x");
    }

    EXPECT_EQ(XmlDocument::parse(spoilt.serialise()).root, sound) << spoilt.serialise().toStdString();
}

} // namespace
} // namespace lumo
