#include "platform/ImageLoader.h"

#include "support/TestBox.h"

#include <QBuffer>

#include <gmock/gmock.h>

namespace lumo {
namespace {

QByteArray picture(QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

struct ImageLoaderTest : testing::Test, Sandbox {
    std::optional<ImageLoader::Picture> load(const QByteArray& bytes, QSize fitInto = {})
    {
        box.http().serve("/image.jpg", {bytes, "image/jpeg"});
        int reports = 0;
        std::optional<ImageLoader::Picture> result;
        ImageLoader loader;
        loader.onComplete = [&](const ImageLoader::Picture& loaded) { result = loaded, ++reports; };
        loader.onError = [&] { ++reports; };
        loader.load(box.url("/image.jpg"), fitInto);
        settle();
        EXPECT_EQ(reports, 1);
        return result;
    }

    TestBox box{*this, box::smallProject()};
};

TEST_F(ImageLoaderTest, APictureIsReducedToFitButNeverEnlarged)
{
    const QByteArray jpeg = picture({640, 360}, "jpeg");
    const auto reduced = load(jpeg, {160, 160}).value();

    EXPECT_EQ(reduced.ownSize, QSize(640, 360));
    EXPECT_EQ(reduced.image.size(), QSize(160, 90));
    EXPECT_GT(reduced.image.pixelColor(80, 45).red(), 240);
    EXPECT_EQ(load(jpeg + "\r\n", {2000, 2000}).value().image.size(), QSize(640, 360));
    EXPECT_EQ(load(picture({8, 6}, "png")).value().image.size(), QSize(8, 6));
}

TEST_F(ImageLoaderTest, WhatIsNoWholePictureWithinTheLimitsFails)
{
    const QByteArray jpeg = picture({640, 360}, "jpeg");
    QByteArray huge = jpeg;
    huge.replace(jpeg.indexOf("\xFF\xC0") + 5, 4, "\x7F\x7F\x7F\x7F");

    for (const QByteArray& bytes :
         {jpeg.chopped(500), huge, picture({8, 6}, "bmp"), QByteArray("<html/>"), QByteArray()})
        EXPECT_FALSE(load(bytes, {160, 160})) << bytes.size();
}

} // namespace
} // namespace lumo
