/*
 * Draws texts with real fonts and judges them by their ink, the sum of the coverage bytes over a
 * part of the image, rather than by stored pictures, so the checks hold for the subset fonts as
 * well as for the whole ones. A request goes to Render for an image and to Measure for its size
 * alone, and most tests end by checking that the two agree. Limits on ink and height are taken
 * from a second rendering of related text, or from the fixed text size of 40 pixels that the
 * request helper sets.
 */
#include "platform/sdl/SdlTextRasterizer.h"

#include "engine/image/ImageCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace platform::sdl {
namespace {

using engine::TextAlign;
using engine::TextImage;
using engine::TextRequest;

// The subset fonts of the built resources when the build made them, else the whole system fonts.
FontSet TestFonts() {
    // The folder comes from the build as a macro. One font file stands for the whole set here: if
    // it exists, the others are expected beside it.
    const std::filesystem::path built = std::filesystem::path(AVATAR_ASSETS_DIR) / "fonts";
    return std::filesystem::exists(built / "NotoSans-Regular.ttf") ? FontSet::InFolder(built) : FontSet::SystemNoto();
}

// A wrap width of 0 means that lines are broken only at line breaks in the text.
TextRequest Request(std::string text, float wrapWidth = 0, TextAlign align = TextAlign::Left) {
    TextRequest request;
    request.text = std::move(text);
    request.pixelSize = 40;
    request.wrapWidth = wrapWidth;
    request.align = align;
    return request;
}

// The long 0L makes the sum run in long. Starting from a byte, it would wrap around at 256.
long TotalInk(const TextImage& image) { return std::accumulate(image.coverage.begin(), image.coverage.end(), 0L); }

// The ink of the columns [left, right) and the rows [top, bottom).
long InkIn(const TextImage& image, int left, int right, int top = 0, int bottom = -1) {
    // A negative bottom stands for the image's full height, which a default argument cannot name.
    bottom = bottom < 0 ? image.height : bottom;
    long ink = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // One byte for each pixel, row after row. Nothing is clipped here, so callers must
            // keep columns and rows inside the image.
            ink += image.coverage[static_cast<size_t>(y * image.width + x)];
        }
    }
    return ink;
}

// The first row from the top that has any ink; the image's height when none has.
int TopInkRow(const TextImage& image) {
    for (int y = 0; y < image.height; ++y) {
        // A range of one row, as the end is exclusive.
        if (InkIn(image, 0, image.width, y, y + 1) > 0) {
            return y;
        }
    }
    return image.height;
}

// With AVATAR_TEXT_REVIEW_DIR set, rendered samples are written there as dark text on white, to be looked at.
void WriteForReview(const std::string& name, const TextImage& image) {
    const char* folder = std::getenv("AVATAR_TEXT_REVIEW_DIR");
    // An empty text gives an image without pixels, and there is nothing to encode then.
    if (folder == nullptr || image.width <= 0 || image.height <= 0) {
        return;
    }
    // Everything starts at 255, which is opaque white. The loop then darkens only the three colour
    // bytes of each pixel, so a coverage of 200 becomes grey 55 and the alpha stays 255.
    std::vector<uint8_t> rgba(image.coverage.size() * 4, 255);
    for (size_t i = 0; i < image.coverage.size(); ++i) {
        std::fill_n(rgba.begin() + static_cast<long>(i * 4), 3, static_cast<uint8_t>(255 - image.coverage[i]));
    }
    std::filesystem::create_directories(folder);
    const std::vector<uint8_t> png = engine::ImageCodec::EncodePng(rgba, image.width, image.height, false);
    std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Checks that measuring without drawing gives exactly the size that drawing does. Sizes are whole
// pixels, so the floats can be compared exactly. The last line holds the image to one coverage
// byte for each pixel, which the ink helpers rely on.
void ExpectMeasureMatchesRender(SdlTextRasterizer& text, const TextRequest& request, const TextImage& image) {
    const engine::Vec2 size = text.Measure(request);
    EXPECT_EQ(size.x, static_cast<float>(image.width));
    EXPECT_EQ(size.y, static_cast<float>(image.height));
    EXPECT_EQ(image.coverage.size(), static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
}

struct Sample {
    const char* name;
    const char* text;
};

// Texts of the app's string tables, one per script family the fonts cover.
const std::vector<Sample> kSamples{
    {"latin", "Reset layer"},
    {"greek", "Επαναφορά επιπέδου"},
    {"cyrillic", "Сбросить слой"},
    {"arabic", "إعادة ضبط الطبقة"},
    {"arabic_digits", "إعادة ضبط 16 الطبقة"},
    {"thai", "รีเซ็ตเลเยอร์ ผู้ใช้ที่อายุต่ำกว่า"},
    {"japanese", "レイヤーをリセット"},
    {"korean", "레이어 초기화"},
    {"chinese", "上午 下午 星期"},
    {"mixed_scripts", "Clear مسح クリア ล้าง 지우기 16"},
};

TEST(TextRasterizerTest, DrawsEveryScriptWithoutMissingGlyphs) {
    SdlTextRasterizer text(TestFonts());
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.name);
        // An empty answer means that some font of the set has each character. Without this, boxes
        // drawn for missing characters would pass the ink check below.
        EXPECT_EQ(text.MissingGlyphs(sample.text), U"");
        const TextRequest request = Request(sample.text);
        const TextImage image = text.Render(request);
        EXPECT_EQ(image.lineCount, 1);
        EXPECT_GT(image.width, 40);
        // As much ink as 40 fully covered pixels, a low bar that only a blank or nearly blank
        // image misses.
        EXPECT_GT(TotalInk(image), 255L * 40);
        ExpectMeasureMatchesRender(text, request, image);
        WriteForReview(sample.name, image);
    }
}

struct WrapSample {
    const char* name;
    const char* text;
};

// The longest texts of the string tables, in scripts that wrap at spaces and in scripts that do not.
const std::vector<WrapSample> kWrapSamples{
    {"wrapped_latin", "We show ads to keep this app free. May our partners use data from your device to show you ads "
                      "that suit you better?"},
    {"wrapped_arabic", "نعرض الإعلانات ليبقى هذا التطبيق مجانيا. هل تسمح لشركائنا باستخدام بيانات من جهازك لعرض "
                       "إعلانات تناسبك أكثر؟"},
    {"wrapped_thai",
     "เราแสดงโฆษณาเพื่อให้แอปนี้ใช้งานได้ฟรี พันธมิตรของเราจะใช้ข้อมูลจากอุปกรณ์ของคุณเพื่อแสดงโฆษณาที่เหมาะกับคุณมากขึ้นได้ไหม?"},
    {"wrapped_japanese", "アプリを無料で提供するため、広告を表示しています。端末のデータをパートナーが利用して、"
                         "あなたの興味に合った広告を表示してもよろしいですか？"},
    {"wrapped_korean", "앱을 무료로 제공하기 위해 광고를 보여 드려요. 파트너가 기기의 데이터를 사용해 더 잘 맞는 "
                       "광고를 보여 드려도 될까요?"},
    {"wrapped_long_word", "Supercalifragilisticexpialidocious"},
};

TEST(TextRasterizerTest, WrapsIntoSeveralLinesThatFitTheWidth) {
    SdlTextRasterizer text(TestFonts());
    constexpr float kWidth = 300;
    for (const WrapSample& sample : kWrapSamples) {
        SCOPED_TRACE(sample.name);
        const TextRequest request = Request(sample.text, kWidth);
        const TextImage wrapped = text.Render(request);
        // The same text on one line tells how much ink all the wrapped lines together should hold.
        const TextImage unwrapped = text.Render(Request(sample.text));
        // A text that fits in 300 pixels would not test wrapping, so the case stops here.
        ASSERT_GT(unwrapped.width, kWidth);
        EXPECT_GT(wrapped.lineCount, 2);
        // The block takes the full wrap width, even when each of its lines is a little shorter.
        EXPECT_EQ(wrapped.width, static_cast<int>(kWidth));
        EXPECT_GT(wrapped.height, unwrapped.height * 2);
        // A line wider than the block would lose the ink beyond its edge.
        EXPECT_NEAR(static_cast<double>(TotalInk(wrapped)), static_cast<double>(TotalInk(unwrapped)),
                    0.03 * static_cast<double>(TotalInk(unwrapped)));
        ExpectMeasureMatchesRender(text, request, wrapped);
        WriteForReview(sample.name, wrapped);
    }
}

// Covers both answers to a word wider than the wrap width: by default it is broken between letters
// and the block stays at the width, and with keepWordsWhole it stays in one piece and the block
// grows beyond the width.
TEST(TextRasterizerTest, AWordKeptWholeWidensTheBlockInsteadOfBreaking) {
    SdlTextRasterizer text(TestFonts());
    const engine::Vec2 word = text.Measure(Request("Emplacement"));
    for (const char* sample : {"Emplacement vide", "\u0E0A\u0E48\u0E2D\u0E07\u0E1A\u0E31\u0E19\u0E17\u0E36\u0E01"}) {
        SCOPED_TRACE(sample);
        // Six tenths of the natural width is too narrow for the longest word: "Emplacement" has 11
        // of the 16 characters of its sample, and the Thai sample has no space to break at.
        const float width = text.Measure(Request(sample)).x * 0.6f;
        TextRequest whole = Request(sample, width);
        whole.keepWordsWhole = true;
        EXPECT_GT(text.Measure(whole).x, width) << "too wide for the width: the caller shrinks it";
        // The width is rounded up to whole pixels: a wrap width of 170.4 gives a block of 171.
        EXPECT_EQ(text.Measure(Request(sample, width)).x, std::ceil(width)) << "broken between its letters";
        ExpectMeasureMatchesRender(text, whole, text.Render(whole));
    }
    // Two pixels more than the longer word: it fits, but both words side by side do not. The line
    // therefore breaks at the space, and keepWordsWhole has nothing to widen.
    TextRequest fitting = Request("Emplacement vide", word.x + 2);
    fitting.keepWordsWhole = true;
    EXPECT_EQ(text.Measure(fitting).x, std::ceil(word.x + 2)) << "words that fit wrap as always";
}

TEST(TextRasterizerTest, AlignsLinesInsideTheBlock) {
    SdlTextRasterizer text(TestFonts());
    struct AlignCase {
        TextAlign align;
        double inkOnTheLeft; // the share of the ink in the left half
    };
    // "Clear" is far narrower than half of the 600 pixels, so aligned left or right its ink lies
    // wholly in one half, and centred it is split about evenly. The tolerance of 0.1 allows for
    // letters of unequal weight.
    for (const AlignCase& c :
         {AlignCase{TextAlign::Left, 1.0}, AlignCase{TextAlign::Center, 0.5}, AlignCase{TextAlign::Right, 0.0}}) {
        SCOPED_TRACE(static_cast<int>(c.align));
        const TextRequest request = Request("Clear", 600, c.align);
        const TextImage image = text.Render(request);
        // The width must be the 600 asked for and not that of the word, or there would be no room
        // in which to align.
        ASSERT_EQ(image.width, 600);
        const double leftShare =
            static_cast<double>(InkIn(image, 0, image.width / 2)) / static_cast<double>(TotalInk(image));
        EXPECT_NEAR(leftShare, c.inkOnTheLeft, 0.1);
        ExpectMeasureMatchesRender(text, request, image);
    }
}

TEST(TextRasterizerTest, ArabicReadsFromTheRightAndKeepsNumbersLeftToRight) {
    SdlTextRasterizer text(TestFonts());
    // An alef, tall, then a word of flat kashidas: the alef is drawn at the right end.
    const TextImage alefFirst = text.Render(Request("ا ــــــــــ"));
    const int alefTop = TopInkRow(alefFirst);
    // Kashidas are low, flat strokes, so the top 8 rows of ink belong to the alef alone. Those
    // rows must be empty in the left two thirds and inked in the right third.
    const int tallRows = alefTop + 8;
    EXPECT_EQ(InkIn(alefFirst, 0, alefFirst.width * 2 / 3, alefTop, tallRows), 0);
    EXPECT_GT(InkIn(alefFirst, alefFirst.width * 2 / 3, alefFirst.width, alefTop, tallRows), 0);
    WriteForReview("arabic_order", alefFirst);

    // Kashidas then the number 18: the number stands at the left end, its 1 to the left of its 8.
    const TextImage numberLast = text.Render(Request("ــــــــــ 18"));
    // The digits rise above the kashidas, so the first inked row is theirs, and the rows from
    // there to just above the middle show the digits without the strokes beside them.
    const int digitsTop = TopInkRow(numberLast);
    const int middle = numberLast.height / 2;
    int digitsRight = 0;
    for (int x = 0; x < numberLast.width; ++x) {
        if (InkIn(numberLast, x, x + 1, digitsTop, middle - 2) > 0) {
            // Keeps the last inked column plus one, so after the loop it is the exclusive right
            // edge of the number.
            digitsRight = x + 1;
        }
    }
    ASSERT_GT(digitsRight, 0);
    // The number comes last in the text, so in a line read from the right it has to end within the
    // left half.
    EXPECT_LT(digitsRight, numberLast.width / 2);
    const long one = InkIn(numberLast, 0, digitsRight / 2, digitsTop, middle);
    const long eight = InkIn(numberLast, digitsRight / 2, digitsRight, digitsTop, middle);
    // The left half of the number must hold less than two thirds of the ink of the right half, as
    // a 1 is thinner than an 8: 600 against 1000 passes, since 1800 < 2000. In the order "81" the
    // heavier digit would be on the left and fail.
    EXPECT_LT(one * 3, eight * 2);
    WriteForReview("arabic_number", numberLast);
}

TEST(TextRasterizerTest, ReportsCharactersNoFontHas) {
    SdlTextRasterizer text(TestFonts());
    struct MissingCase {
        const char* text;
        std::u32string missing;
    };
    // Only characters that ought to be visible are reported. The last case has U+10FFFD twice and
    // U+10FFFC once, and expects two characters in the order in which they first appear.
    const std::vector<MissingCase> cases{
        {"Clear", U""},
        {"\n\t\r", U""},                                                 // controls are not drawn
        {"a\u200Db\u200F\uFE0F", U""},                                   // nor joiners, marks and selectors
        {"A\U0010FFFD", U"\U0010FFFD"},                                  // a private character
        {"\U0010FFFD x \U0010FFFD \U0010FFFC", U"\U0010FFFD\U0010FFFC"}, // each once, in order
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text.MissingGlyphs(c.text), c.missing);
    }
    // A missing character is still laid out, as the font's box for it.
    const TextRequest request = Request("A\U0010FFFDB");
    ExpectMeasureMatchesRender(text, request, text.Render(request));
}

TEST(TextRasterizerTest, EmptyTextIsAnEmptyBlock) {
    SdlTextRasterizer text(TestFonts());
    const TextImage image = text.Render(Request(""));
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
    // No text has no lines at all, whereas a text that ends in a line break counts an empty last
    // line.
    EXPECT_EQ(image.lineCount, 0);
    EXPECT_TRUE(image.coverage.empty());
    EXPECT_EQ(text.Measure(Request("")).x, 0);
}

TEST(TextRasterizerTest, InvalidUtf8IsDrawnWithoutFailing) {
    SdlTextRasterizer text(TestFonts());
    // In turn: a byte that never occurs in UTF-8, a sequence cut short, an overlong form, a
    // surrogate, a value above U+10FFFF, and continuation bytes without a start.
    for (const char* bytes : {"\xff", "abc\xe2\x82", "\xc0\xaf", "\xed\xa0\x80 x", "\xf4\x90\x80\x80", "\x80\x80"}) {
        // Prints the bytes as escapes, as the raw ones would garble the test's output.
        SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
        const TextRequest request = Request(bytes, 300);
        const TextImage image = text.Render(request);
        EXPECT_EQ(image.lineCount, 1);
        ExpectMeasureMatchesRender(text, request, image);
        // What is reported for such bytes is left open. The call only has to come back without
        // failing.
        text.MissingGlyphs(bytes);
    }
}

TEST(TextRasterizerTest, SizesThatAreNotNumbersFallBackToThePlainestLayout) {
    SdlTextRasterizer text(TestFonts());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct OddCase {
        float pixelSize;
        float wrapWidth;
        float lineSpacing;
    };
    // Each case spoils one value and leaves the other two ordinary: first the text size, then the
    // wrap width, then the line spacing. The size of 1e9 is a valid number, but no image of that
    // size could be held.
    for (const OddCase& c :
         {OddCase{nan, 0, 1}, OddCase{-5, 0, 1}, OddCase{1e9f, 0, 1}, OddCase{40, nan, 1}, OddCase{40, infinity, 1},
          OddCase{40, -infinity, 1}, OddCase{40, 0, nan}, OddCase{40, 0, -3}, OddCase{40, 0, infinity}}) {
        SCOPED_TRACE(testing::Message() << c.pixelSize << " " << c.wrapWidth << " " << c.lineSpacing);
        TextRequest request = Request("Clear\nmore", c.wrapWidth);
        request.pixelSize = c.pixelSize;
        request.lineSpacing = c.lineSpacing;
        const TextImage image = text.Render(request);
        // Two lines show that the line break in the text still counts and that the odd wrap width
        // broke nothing further.
        EXPECT_EQ(image.lineCount, 2);
        ExpectMeasureMatchesRender(text, request, image);
    }
}

TEST(TextRasterizerTest, LineBreaksAndLineSpacingSetTheHeight) {
    SdlTextRasterizer text(TestFonts());
    const auto heightOf = [&](const char* value, float lineSpacing) {
        TextRequest request = Request(value);
        request.lineSpacing = lineSpacing;
        const TextImage image = text.Render(request);
        ExpectMeasureMatchesRender(text, request, image);
        return image.height;
    };
    // The distance between two lines. Subtracting the height of a single line removes what the
    // block has only once, such as the space above the first line and below the last.
    const int pitch = heightOf("a\nb", 1) - heightOf("a", 1);
    EXPECT_GT(pitch, 40);
    // An empty line takes as much height as a full one: three lines have two distances between
    // them.
    EXPECT_EQ(heightOf("a\n\nb", 1), heightOf("a", 1) + 2 * pitch);
    // Spacing stretches only the distances between lines, not the first line: two distances of
    // double size make 4 * pitch. Rounding may cost a pixel for each distance.
    EXPECT_NEAR(heightOf("a\nb\nc", 2), heightOf("a", 1) + 4 * pitch, 2);
    // The line break at the end opens a fourth, empty line after "a", the empty one and "b".
    EXPECT_EQ(text.Render(Request("a\n\nb\n")).lineCount, 4);
}

TEST(TextRasterizerTest, TheBlockGrowsForGlyphsReachingBeyondTheFirstFont) {
    // The whole fonts: the shipped subsets keep only the characters of the string tables, and the
    // stacked combining marks below are not among them.
    SdlTextRasterizer text(FontSet::SystemNoto());
    // The block of a text that stays within the first font's own height, to compare with the texts
    // that reach beyond it.
    const TextImage plain = text.Render(Request("Reset"));
    struct GrowthCase {
        const char* text;
        bool above;
    };
    // Marks stacked by shaping, and the deep Arabic descenders of a font with other metrics.
    for (const GrowthCase& c : {GrowthCase{"Reset A\u0308\u0301\u0308\u0301", true},
                                GrowthCase{"Reset \u0639\u0634\u0648\u0627\u0626\u064A", false}}) {
        SCOPED_TRACE(c.text);
        const TextImage grown = text.Render(Request(c.text));
        EXPECT_GT(grown.height, plain.height);
        // Growth above moves the baseline down by as much: the "R" is drawn that much lower.
        const int shift = c.above ? grown.height - plain.height : 0;
        // The first 20 columns hold only the "R" that both texts begin with. If the plain block is
        // 55 high and the grown one 63, the shift is 8 and the rows 8 to 62 must hold the same ink
        // as 0 to 54. For growth below, the shift is 0, as the baseline stays.
        EXPECT_EQ(InkIn(grown, 0, 20, shift, shift + plain.height), InkIn(plain, 0, 20));
    }
}

TEST(TextRasterizerTest, BoldDrawsHeavierStrokes) {
    SdlTextRasterizer text(TestFonts());
    // Latin has a bold file; Arabic and Japanese are emboldened from their regular outlines.
    for (const char* sample : {"Reset layer", "إعادة ضبط", "レイヤー"}) {
        SCOPED_TRACE(sample);
        TextRequest request = Request(sample);
        const long regular = TotalInk(text.Render(request));
        request.bold = true;
        const TextImage bold = text.Render(request);
        // At least a tenth more ink than the regular style: with 1000 before, bold needs more than
        // 1100. A font without a bold form that was simply drawn as it is would give the same sum
        // and fail.
        EXPECT_GT(TotalInk(bold), regular * 11 / 10);
        ExpectMeasureMatchesRender(text, request, bold);
    }
}

TEST(TextRasterizerTest, SeveralRasterizersLiveSideBySide) {
    auto first = std::make_unique<SdlTextRasterizer>(TestFonts());
    SdlTextRasterizer second(TestFonts());
    const long before = TotalInk(second.Render(Request("Clear")));
    // Destroying one rasterizer must not shut down font library state that the other still uses.
    first.reset();
    EXPECT_EQ(TotalInk(second.Render(Request("Clear"))), before);
    // Uses characters that the second rasterizer has not drawn yet, so it must still be able to
    // load glyphs and not only repeat those it has kept.
    EXPECT_EQ(TotalInk(second.Render(Request("クリア 18px"))) > 0, true);
}

TEST(TextRasterizerTest, DrawingIntoOneImageAgainAndAgainGivesWhatAFreshRasterizerDraws) {
    // Long and short, wrapped, right to left, several lines and none: what one text leaves in the working
    // storage must not show in the next.
    const TextRequest requests[] = {
        Request("A long sentence that wraps over several lines of text", 300),
        Request("#3366CC"),
        Request("مرحبا بالعالم 42", 0, TextAlign::Right),
        Request("a\n\nb\n"),
        Request(""),
        Request("255"),
    };
    SdlTextRasterizer reused(TestFonts());
    // The one image is handed back each time with the size and coverage of the text before, so
    // RenderInto has to resize it and clear what is left over.
    TextImage image;
    // The second round lets the longest text follow the shortest, so growing after shrinking is
    // covered too.
    for (int round = 0; round < 2; ++round) {
        for (const TextRequest& request : requests) {
            SCOPED_TRACE(request.text);
            reused.RenderInto(request, image);
            // A new rasterizer has drawn nothing before, so its picture shows no trace of an
            // earlier text.
            const TextImage fresh = SdlTextRasterizer(TestFonts()).Render(request);
            EXPECT_EQ(image.width, fresh.width);
            EXPECT_EQ(image.height, fresh.height);
            EXPECT_EQ(image.lineCount, fresh.lineCount);
            // Compared inside EXPECT_TRUE, so that a failure does not print thousands of bytes.
            EXPECT_TRUE(image.coverage == fresh.coverage);
        }
    }
}

} // namespace
} // namespace platform::sdl
