// Picture scaling, the program's pictures and their cache.

#include "MyFunctions.h"
#include "PictureSlot.h"
#include "ProgramPictures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

struct ScaleCase {
    int width, height, boxWidth, boxHeight, expectedWidth, expectedHeight;
};

class ImgScaleCases : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ImgScaleCases, FitsThePictureIntoTheBox)
{
    const ScaleCase c = GetParam();
    const QImage source = picture(c.width, c.height);
    const QImage scaled = MyFunctions().ImgScale(source, c.boxWidth, c.boxHeight);
    EXPECT_EQ(scaled.size(), QSize(c.expectedWidth, c.expectedHeight));
    EXPECT_NE(scaled.cacheKey(), source.cacheKey()); // a new picture
    EXPECT_EQ(scaled.depth(), 32);
    EXPECT_EQ(scaled.devicePixelRatio(), 1.0);
    EXPECT_EQ(scaled.pixelColor(scaled.width() / 2, scaled.height() / 2), QColor(Qt::red));
}

INSTANTIATE_TEST_SUITE_P(Cases, ImgScaleCases,
                         ::testing::Values(ScaleCase{200, 200, 100, 100, 100, 100},
                                           ScaleCase{150, 100, 100, 100, 100, 66},
                                           ScaleCase{300, 120, 100, 100, 100, 40},
                                           // As wide as the box: redrawn at factor 1.
                                           ScaleCase{100, 50, 100, 100, 100, 50},
                                           ScaleCase{50, 100, 100, 100, 50, 100},
                                           ScaleCase{120, 300, 100, 100, 40, 100},
                                           ScaleCase{200, 200, 36, 40, 36, 36}));

TEST(ImgScale, ASmallerPictureComesBackAsTheSameObject)
{
    const QImage small = picture(50, 50);
    const QImage result = MyFunctions().ImgScale(small, 100, 100);
    EXPECT_EQ(result.cacheKey(), small.cacheKey());
    EXPECT_EQ(result.constBits(), small.constBits());
}

TEST(ImgScale, NoPictureGivesNoPicture)
{
    EXPECT_TRUE(MyFunctions().ImgScale(QImage(), 100, 100).isNull());
    EXPECT_TRUE(MyFunctions().ImgScale(QIcon(), 100, 100).isNull());
}

TEST(ImgScale, FitsTheBaseOfAProgramPicture)
{
    const QIcon& tile = Kachel_Idea_200x200();
    ASSERT_FALSE(tile.isNull());
    EXPECT_EQ(MyFunctions().ImgScale(tile, 100, 100).size(), QSize(100, 100));
    // The small logo stays at its base size in a larger box.
    EXPECT_EQ(MyFunctions().ImgScale(LogoQuillnest_50x50(), 100, 100).size(), QSize(50, 50));
}

TEST(ProgramPictures, EveryFileHasItsExactSize)
{
    ASSERT_EQ(ProgramPictureCatalog().size(), 12);
    int files = 0;
    for (const ProgramPicture& p : ProgramPictureCatalog()) {
        EXPECT_TRUE(p.name.endsWith(QStringLiteral("_%1x%2").arg(p.size.width()).arg(p.size.height())))
            << p.name.toStdString();
        const QStringList names = PictureSlot::fileNames(p.name);
        for (int scale = 1; scale <= 3; ++scale) {
            const QString path = QStringLiteral(":/pictures/") + names.at(scale - 1);
            QImageReader reader(path);
            EXPECT_EQ(reader.format(), QByteArray("png")) << path.toStdString();
            EXPECT_EQ(reader.size(), p.size * scale) << path.toStdString();
            ++files;
        }
    }
    EXPECT_EQ(files, 36);
}

// The accessors' caches live for the whole run (a fresh process each test
// run; --gtest_repeat finds them built), and no other test asks for the
// large logo.
TEST(ProgramPictures, EachAccessorBuildsItsOwnPictureOnceAndSharesIt)
{
    const QList<ProgramPicture>& catalog = ProgramPictureCatalog();
    EXPECT_FALSE(ProgramPictureBuilt(QStringLiteral("LogoQuillnest_200x200"))) << "built before anyone asked for it";

    for (const ProgramPicture& p : catalog) {
        if (p.name == QLatin1String("LogoQuillnest_200x200"))
            continue;
        const QIcon& first = p.accessor();
        ASSERT_FALSE(first.isNull()) << p.name.toStdString();
        EXPECT_TRUE(ProgramPictureBuilt(p.name));
        const QIcon& second = p.accessor();
        EXPECT_EQ(&first, &second);
        EXPECT_EQ(first.cacheKey(), second.cacheKey());
        // Three representations, one per scale factor.
        for (qreal scale : {1.0, 2.0, 3.0}) {
            const QPixmap pixmap = first.pixmap(p.size, scale);
            EXPECT_EQ(pixmap.size(), p.size * scale) << p.name.toStdString();
            EXPECT_EQ(pixmap.devicePixelRatio(), scale);
        }
    }
    // Building the other eleven built no other picture.
    EXPECT_FALSE(ProgramPictureBuilt(QStringLiteral("LogoQuillnest_200x200")));
    EXPECT_FALSE(LogoQuillnest_200x200().isNull());
    EXPECT_TRUE(ProgramPictureBuilt(QStringLiteral("LogoQuillnest_200x200")));
    EXPECT_FALSE(ProgramPictureBuilt(QStringLiteral("NoSuchPicture")));
}

TEST(ProgramPictures, TilesAreOpaqueSquaresOfOnePalette)
{
    // Every tile has the same ink background at its centre bottom edge, so
    // the start window reads as one set.
    QColor background;
    for (const ProgramPicture& p : ProgramPictureCatalog()) {
        const QImage image(QStringLiteral(":/pictures/") + p.name + QStringLiteral(".png"));
        const QColor c = image.pixelColor(image.width() / 2, image.height() - 3);
        EXPECT_EQ(c.alpha(), 255) << p.name.toStdString();
        if (!background.isValid())
            background = c;
        EXPECT_LT(std::abs(c.red() - background.red()) + std::abs(c.blue() - background.blue()), 24)
            << p.name.toStdString();
    }
}

// A slot of its own on a folder of the test's: the cache rules without the
// program-wide accessors.
class PictureSlotTest : public ::testing::Test {
protected:
    void copyFiles(const QString& name, int count)
    {
        const QStringList files = PictureSlot::fileNames(name);
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(QFile::copy(QStringLiteral(":/pictures/") + files.at(i), dir.filePath(files.at(i))));
    }
    QTemporaryDir dir;
};

TEST_F(PictureSlotTest, ReadsItsFilesOnlyOnTheFirstCall)
{
    copyFiles(QStringLiteral("Kachel_Genre_200x200"), 3);
    PictureSlot slot(QStringLiteral("Kachel_Genre_200x200"), dir.path());
    EXPECT_FALSE(slot.isBuilt());
    EXPECT_EQ(slot.filesOpened(), 0);
    const QIcon& first = slot.picture();
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(slot.filesOpened(), 3);
    // The files may go: the picture is kept.
    for (const QString& f : PictureSlot::fileNames(QStringLiteral("Kachel_Genre_200x200")))
        QFile::remove(dir.filePath(f));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(slot.picture().cacheKey(), first.cacheKey());
    EXPECT_EQ(slot.filesOpened(), 3);
}

TEST_F(PictureSlotTest, AFailedBuildIsNotRememberedAndIsTriedAgain)
{
    const QString name = QStringLiteral("Kachel_Tropes_200x200");
    copyFiles(name, 2); // the @3x file is missing
    PictureSlot slot(name, dir.path());
    EXPECT_TRUE(slot.picture().isNull());
    EXPECT_FALSE(slot.isBuilt());
    EXPECT_EQ(slot.filesOpened(), 3);
    // A damaged file fails the same way.
    const QString third = dir.filePath(PictureSlot::fileNames(name).at(2));
    {
        QFile broken(third);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }
    EXPECT_TRUE(slot.picture().isNull());
    EXPECT_EQ(slot.filesOpened(), 6);
    QFile::remove(third);
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/pictures/") + PictureSlot::fileNames(name).at(2), third));
    EXPECT_FALSE(slot.picture().isNull());
    EXPECT_TRUE(slot.isBuilt());
    EXPECT_EQ(slot.filesOpened(), 9);
    slot.picture();
    EXPECT_EQ(slot.filesOpened(), 9);
}

} // namespace

// A picture drawn the way the start window's viewers draw it (QIcon::paint
// on the device's painter), into an image of the device-pixel ratio given.
QImage drawnAt(const QIcon& icon, QSize size, qreal ratio)
{
    QImage target(size * ratio, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    icon.paint(&painter, QRect(QPoint(0, 0), size));
    painter.end();
    return target.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage fileImage(const QString& path) { return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied); }

TEST_F(PictureSlotTest, DecodesOnlyTheRepresentationDrawnAndOnlyOnce)
{
    const QString name = QStringLiteral("Kachel_Idea_200x200");
    copyFiles(name, 3);
    PictureSlot slot(name, dir.path());
    const QIcon& icon = slot.picture();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(slot.filesDecoded(), 0) << "the build decoded a picture nobody drew";
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{200, 200}, {400, 400}, {600, 600}}));

    // At 1x the 1x file is drawn, pixel for pixel, and nothing else is read.
    const QStringList files = PictureSlot::fileNames(name);
    const QImage at1 = drawnAt(icon, {200, 200}, 1.0);
    EXPECT_EQ(slot.filesDecoded(), 1);
    EXPECT_EQ(at1, fileImage(dir.filePath(files.at(0))));
    drawnAt(icon, {200, 200}, 1.0);
    EXPECT_EQ(slot.filesDecoded(), 1) << "a repaint decoded the file again";

    // At 2x the 2x file, pixel for pixel; the 3x file is never read.
    const QImage at2 = drawnAt(icon, {200, 200}, 2.0);
    EXPECT_EQ(slot.filesDecoded(), 2);
    EXPECT_EQ(at2.size(), QSize(400, 400));
    EXPECT_EQ(at2, fileImage(dir.filePath(files.at(1))));
    drawnAt(icon, {200, 200}, 2.0);
    drawnAt(icon, {200, 200}, 1.0);
    EXPECT_EQ(slot.filesDecoded(), 2);
}

TEST_F(PictureSlotTest, AFileThatFailsToDecodeDrawsNothingAndIsTriedAgain)
{
    const QString name = QStringLiteral("Kachel_POP_200x200");
    copyFiles(name, 3);
    PictureSlot slot(name, dir.path());
    ASSERT_FALSE(slot.picture().isNull());
    // A PNG whose header is sound but whose data is cut off.
    const QString first = dir.filePath(PictureSlot::fileNames(name).at(0));
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(whole.left(100));
    file.close();

    const QImage blank = drawnAt(slot.picture(), {200, 200}, 1.0);
    EXPECT_EQ(blank.pixelColor(100, 100).alpha(), 0);
    EXPECT_EQ(slot.filesDecoded(), 1);

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(whole);
    file.close();
    EXPECT_EQ(drawnAt(slot.picture(), {200, 200}, 1.0), fileImage(first));
    EXPECT_EQ(slot.filesDecoded(), 2);
}
