// The export's composition: tinting, placing a part by its distances from the canvas's right and top
// edges, clipping, the blend arithmetic, the refusal of wrong-sized pixel arrays, and picture names.

#include "export/TransparencyCapture.h"

#include "DecemberAfternoon.h"
#include "engine/EngineTestKit.h"
#include "engine/app/DebugLog.h"
#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <climits>
#include <map>
#include <unordered_map>
#include <vector>

using engine::Color;

namespace {

// Positions below are computed from this value, but some expectations spell out 1024 or 512 * 512,
// so a change of the canvas size has to be carried into those too.
constexpr int side = TransparencyCapture::canvasSide;
constexpr size_t canvasLength = size_t(side) * side;

// A canvas and the debug log lines written while using it.
struct Composition {
    std::vector<Color> canvas;
    engine::DebugLog log;
    std::vector<std::string> lines;

    // The sink keeps the address of this object, so a Composition must stay where it was
    // constructed for as long as its log is used.
    explicit Composition(Color fill = Color::Clear(), size_t length = canvasLength) : canvas(length, fill) {
        log.SetEcho(false);
        log.AddSink([this](const std::string& line) { lines.push_back(line); });
    }
    // Pixels are stored row by row with row 0 at the bottom, so the top-right pixel is At(side -
    // 1, side - 1), the last element. There is no range check: the canvas must have its full
    // length.
    Color& At(int x, int y) { return canvas[size_t(y) * side + x]; }
    void Merge(const std::vector<Color>& part, int finishX, int finishY, int size) {
        // Equal data pointers show that the merge worked in the caller's array and returned a view
        // of it, not a copy.
        auto result = TransparencyCapture::Merge(canvas, part, finishX, finishY, size, log);
        EXPECT_EQ(result.data(), canvas.data());
    }
};

// A square part whose every pixel differs from the others (and from an empty canvas).
std::vector<Color> NumberedPart(int size, float alpha = 1) {
    // Red holds the low part of the index and green the high part: pixel 1025 gets 1/1024 in both.
    // Multiples of 1/1024 are exact floats, so pixels stay distinct up to 1024 x 1024. The
    // constant blue of 0.5 keeps pixel 0 from looking like an empty one.
    std::vector<Color> part(size_t(size) * size);
    for (size_t i = 0; i < part.size(); ++i)
        part[i] = {float(i % 1024) / 1024, float(i / 1024) / 1024, 0.5f, alpha};
    return part;
}

} // namespace

TEST(Colorize, MultipliesEveryChannelAlphaIncludedInPlace) {
    struct Case {
        Color color;
        Color expected;
    };
    const Color pixel{0.8f, 0.4f, 0.2f, 1.0f};
    // The factors are 0, 1 and powers of two, which keeps the products exact enough to compare
    // directly: 0.8 * 0.5 = 0.4, 0.4 * 0.25 = 0.1 and 0.2 * 0 = 0.
    const Case cases[] = {
        {Color::White(), pixel},
        {{1, 1, 1, 0.5f}, {0.8f, 0.4f, 0.2f, 0.5f}},
        {{0.5f, 0.25f, 0, 1}, {0.4f, 0.1f, 0, 1}},
    };
    for (const Case& c : cases) {
        std::vector<Color> pixels(3, pixel);
        auto result = TransparencyCapture::colorize(pixels, c.color);
        EXPECT_EQ(result.data(), pixels.data());
        for (const Color& p : pixels)
            EXPECT_EQ(p, c.expected);
    }
}

TEST(Merge, BlendsOnePixelByTheCanvasAndPartAlphas) {
    struct Case {
        const char* what;
        Color canvas;
        Color part;
        Color expected;
    };
    // One rule gives all the expected values. A canvas pixel with alpha 0 is overwritten by the
    // part. Otherwise every channel moves from canvas to part by t, the part's alpha capped at 1,
    // and then the part's alpha is added to the resulting alpha. For half opacity the colour is 0
    // + (1 - 0) * 0.5 = 0.5, and the alpha is 1 + (0.5 - 1) * 0.5 = 0.75, plus 0.5 = 1.25. For a
    // part alpha of 1.5, t is 1 and the alpha becomes 1.5 + 1.5 = 3.
    const Case cases[] = {
        {"an empty canvas pixel takes the part as it is",
         {0.2f, 0.4f, 0.6f, 0},
         {0.9f, 0.8f, 0.7f, 0.3f},
         {0.9f, 0.8f, 0.7f, 0.3f}},
        {"even a transparent part pixel", {0.2f, 0.4f, 0.6f, 0}, {0.9f, 0.8f, 0.7f, 0}, {0.9f, 0.8f, 0.7f, 0}},
        {"a transparent part leaves the colour",
         {0.2f, 0.4f, 0.6f, 0.5f},
         {0.9f, 0.8f, 0.7f, 0},
         {0.2f, 0.4f, 0.6f, 0.5f}},
        {"an opaque part replaces the colour and adds its alpha",
         {0, 0, 0, 1},
         {1, 0.5f, 0.25f, 1},
         {1, 0.5f, 0.25f, 2}},
        {"half opacity goes half way, alpha included", {0, 0, 0, 1}, {1, 1, 1, 0.5f}, {0.5f, 0.5f, 0.5f, 1.25f}},
        {"an alpha above 1 moves no further than the part", {0, 0, 0, 1}, {1, 0.5f, 0.25f, 1.5f}, {1, 0.5f, 0.25f, 3}},
    };
    for (const Case& c : cases) {
        Composition composition(c.canvas);
        composition.Merge({c.part}, 10, 20, 1);
        // Distances 10 and 20 with side 1 put the pixel at x = 1024 - 1 - 10 = 1013 and y = 1024 -
        // 1 - 20 = 1003.
        EXPECT_EQ(composition.At(side - 11, side - 21), c.expected) << c.what;
        EXPECT_EQ(composition.At(side - 12, side - 21), c.canvas) << c.what << ": its neighbour";
    }
}

TEST(Merge, TheBaseLayerBlendedOntoItselfDoublesItsAlphaInEveryColumn) {
    std::vector<Color> base(canvasLength);
    const float alphas[] = {0, 0.25f, 0.5f, 1};
    // As 1024 is a multiple of 4, i % 4 alone would repeat the same alphas in every row. Adding
    // the row number shifts them: pixel 0 gets 0, pixel 1024 (row 1, column 0) gets 0.25.
    for (size_t i = 0; i < base.size(); ++i)
        base[i] = {0.5f, 0.25f, 0.75f, alphas[(i + i / side) % 4]}; // column 0 varies by row
    Composition composition;
    // The canvas is a copy, so base remains unchanged as the part and as the source of the
    // expected values.
    composition.canvas = base;
    composition.Merge(base, 0, 0, side);
    // Four neighbouring rows show every column with all four alphas; the last row and column cover
    // the far edges.
    for (int y : {0, 1, 2, 3, side - 1}) {
        for (int x : {0, 1, 2, 3, 4, 5, side - 1}) {
            Color before = base[size_t(y) * side + x];
            Color expected = before;
            // Blending equal colours leaves them as they are, and the alpha becomes a + (a - a) *
            // t + a = 2a. Where it is 0 the part is copied, which gives 0 as well.
            expected.a = 2 * before.a;
            EXPECT_EQ(composition.At(x, y), expected) << "column " << x << ", row " << y;
        }
    }
}

TEST(Merge, AFullSizePartAtDistancesZeroMapsPixelForPixelAndLogsTheLastNine) {
    std::vector<Color> part = NumberedPart(side);
    Composition composition;
    composition.Merge(part, 0, 0, side);
    EXPECT_EQ(composition.canvas, part);
    std::vector<std::string> lastNine;
    // The expected lines are the bare pixel indexes 1048567 to 1048575 in rising order, with
    // nothing else logged.
    for (size_t index = canvasLength - 9; index < canvasLength; ++index)
        lastNine.push_back(std::to_string(index));
    EXPECT_EQ(composition.lines, lastNine);
}

TEST(Merge, PlacesThePartFromTheRightAndTopEdgesAndClipsWithoutShifting) {
    struct Case {
        const char* what;
        int finishX;
        int finishY;
        int visiblePixels;
    };
    const int size = 4;
    // The counts are visible columns times visible rows. For the top-left case x = 1024 - 4 - 1022
    // + u = u - 2 leaves 2 columns, and y = 1024 - 4 + 1 + v = 1021 + v leaves 3 rows, so 6
    // pixels.
    const Case cases[] = {
        {"top-right corner", 0, 0, 16},
        {"inside", 100, 200, 16},
        {"bottom-left corner", side - size, side - size, 16},
        {"past the top", 7, -2, 8},
        {"past the right", -3, 7, 4},
        {"past the left", side - 1, 7, 4},
        {"past the bottom", 7, side - 1, 4},
        {"past the top-left corner", side - 2, -1, 6},
        {"outside to the left", side + 50, 0, 0},
        {"far outside", INT_MAX, INT_MIN, 0},
        {"far outside the other way", INT_MIN, INT_MAX, 0},
    };
    // Although half transparent, the part is expected unchanged on the canvas, because empty
    // canvas pixels take it as it is.
    std::vector<Color> part = NumberedPart(size, 0.5f);
    for (const Case& c : cases) {
        Composition composition;
        composition.Merge(part, c.finishX, c.finishY, size);
        int expectedVisible = 0;
        for (int v = 0; v < size; ++v) {
            for (int u = 0; u < size; ++u) {
                // The sum needs long long: for INT_MIN, 1020 + 2147483648 is more than an int can
                // hold.
                long long x = 1024LL - size - c.finishX + u;
                long long y = 1024LL - size - c.finishY + v;
                if (x < 0 || x >= side || y < 0 || y >= side)
                    continue;
                ++expectedVisible;
                EXPECT_EQ(composition.At(int(x), int(y)), part[size_t(v) * size + u])
                    << c.what << ": part pixel " << u << ", " << v;
            }
        }
        // Counting over the whole canvas also catches clipped pixels that wrapped into a
        // neighbouring row or were pushed back to an edge.
        size_t changed = 0;
        for (const Color& pixel : composition.canvas)
            changed += pixel != Color::Clear();
        EXPECT_EQ(expectedVisible, c.visiblePixels) << c.what;
        EXPECT_EQ(changed, size_t(c.visiblePixels)) << c.what << ": nothing else is written";
    }
}

TEST(Merge, WrongSizedPixelArraysChangeNothingAndAreLogged) {
    struct Case {
        const char* what;
        size_t canvasPixels;
        size_t partPixels;
        int size;
        const char* logged; // empty when nothing is logged
    };
    // Too few part pixels or a wrong canvas length gives one log line, whereas a side of 0 or less
    // is passed over silently.
    const Case cases[] = {
        {"a part with one pixel too few", canvasLength, 99, 10, "its texture holds 99 pixels, fewer than 10 x 10"},
        {"an empty part", canvasLength, 0, 1, "its texture holds 0 pixels, fewer than 1 x 1"},
        {"a canvas that is not 1024 x 1024", 512 * 512, 100, 10, "the canvas holds 262144 pixels"},
        {"an empty canvas array", 0, 1, 1, "the canvas holds 0 pixels"},
        {"a part of side 0", canvasLength, 100, 0, ""},
        {"a negative side", canvasLength, 100, -5, ""},
    };
    for (const Case& c : cases) {
        // The fill differs from the white part, so a single pixel written by mistake would show in
        // the comparison.
        Composition composition({0.1f, 0.2f, 0.3f, 0.4f}, c.canvasPixels);
        std::vector<Color> before = composition.canvas;
        composition.Merge(std::vector<Color>(c.partPixels, Color::White()), 0, 0, c.size);
        EXPECT_EQ(composition.canvas, before) << c.what;
        if (*c.logged == 0) {
            EXPECT_TRUE(composition.lines.empty()) << c.what;
        } else {
            // The assertion ends the test here if no line came, before lines[0] is read.
            ASSERT_EQ(composition.lines.size(), 1u) << c.what;
            EXPECT_NE(composition.lines[0].find("Export skipped an image"), std::string::npos) << c.what;
            EXPECT_NE(composition.lines[0].find(c.logged), std::string::npos) << composition.lines[0];
        }
    }
}

TEST(IsCanvas, OnlyAnArrayOf1024By1024PixelsCanBeTheCanvas) {
    // One row too few and one pixel too many are both refused: the length must match exactly,
    // while a part array may be longer than needed.
    const size_t lengths[] = {canvasLength, canvasLength - side, canvasLength + 1, 0};
    for (size_t length : lengths) {
        Composition composition(Color::Clear(), length);
        bool canvas = TransparencyCapture::IsCanvas(composition.canvas, composition.log);
        EXPECT_EQ(canvas, length == canvasLength) << length;
        EXPECT_EQ(composition.lines.size(), canvas ? 0u : 1u) << length;
        if (!canvas) {
            EXPECT_EQ(composition.lines[0], "Export skipped an image: the canvas holds " + std::to_string(length) +
                                                " pixels instead of 1024 x 1024");
        }
    }
}

TEST(Merge, ALargerPartArrayUsesItsFirstSizeBySizePixels) {
    std::vector<Color> part = NumberedPart(3);
    // The array now holds 14 pixels, of which the first 9 are the 3 x 3 part; part[8] is its
    // top-right pixel.
    part.resize(part.size() + 5, Color::White());
    Composition composition;
    composition.Merge(part, 0, 0, 3);
    EXPECT_EQ(composition.At(side - 3, side - 3), part[0]);
    EXPECT_EQ(composition.At(side - 1, side - 1), part[8]);
}

TEST(MergeColorized, EndsAsColorizeThenMergeAndLeavesThePart) {
    const Color tint{0.3f, 0.6f, 0.9f, 0.7f};
    const int size = 300;
    std::vector<Color> part(size_t(size) * size);
    // The channels repeat with different periods, giving many combinations, and the alpha runs
    // through 0, 0.25, 0.5, 0.75 and 1.
    for (size_t i = 0; i < part.size(); ++i)
        part[i] = {float(i % 7) / 6, float(i % 11) / 10, float(i % 13) / 12, float(i % 5) / 4};
    Composition expected({0.2f, 0.3f, 0.4f, 0.5f});
    Composition fused({0.2f, 0.3f, 0.4f, 0.5f});
    // Emptying every third canvas pixel makes the merge go through both of its cases, copying and
    // blending.
    for (size_t i = 0; i < canvasLength; i += 3) {
        expected.canvas[i].a = 0;
        fused.canvas[i].a = 0;
    }
    std::vector<Color> tinted = part;
    TransparencyCapture::colorize(tinted, tint);
    // The placement clips on two sides: x = u - 200 leaves the part's last 100 columns, and y =
    // 774 + v leaves its first 250 rows.
    expected.Merge(tinted, side - 100, -50, size);
    std::vector<Color> untouched = part;
    TransparencyCapture::MergeColorized(fused.canvas, part, tint, side - 100, -50, size, fused.log);
    EXPECT_EQ(fused.canvas, expected.canvas);
    EXPECT_EQ(part, untouched);
}

TEST(PaddingTable, GivesTheSecondAndThirdNumbersAndZeroWithoutAnEntry) {
    // The key is the title, an underscore and the part number. The first of the three numbers is
    // not used: hair_2 gives 30 and 40.
    const std::map<std::string, std::array<int, 3>> paddings{
        {"hair_2", {5, 30, 40}}, {"hair_10", {1, 7, 8}}, {"eyes_1", {0, -12, 900}}};
    struct Case {
        const char* title;
        int part;
        int finishX;
        int finishY;
    };
    // Part 1 of hair has no entry although hair_10 does, so the whole key has to match, not its
    // beginning.
    const Case cases[] = {
        {"hair", 2, 30, 40}, {"hair", 10, 7, 8}, {"hair", 1, 0, 0}, {"eyes", 1, -12, 900}, {"nose", 2, 0, 0},
    };
    for (const Case& c : cases) {
        TransparencyCapture::Placement placement = TransparencyCapture::GetPlacement(paddings, c.title, c.part);
        EXPECT_EQ(placement.finishX, c.finishX) << c.title << "_" << c.part;
        EXPECT_EQ(placement.finishY, c.finishY) << c.title << "_" << c.part;
    }
    // The lookup must also work with another map type and with vectors as values. An entry lacking
    // the third number counts as none: finishX is 0 here, not 30.
    const std::unordered_map<std::string, std::vector<int>> shortEntries{{"hair_2", {5, 30}}};
    TransparencyCapture::Placement placement = TransparencyCapture::GetPlacement(shortEntries, "hair", 2);
    EXPECT_EQ(placement.finishX, 0);
    EXPECT_EQ(placement.finishY, 0);
}

TEST(ImageFileName, UsesTheTwelveHourClockWithoutAMarker) {
    struct Case {
        int hour, minute, second;
        const char* expected;
    };
    // Hour 0 becomes 12 and 13 becomes 01, so midnight and noon produce the same name.
    const Case cases[] = {
        {0, 0, 0, "avatar-01.02.2026-12.00.00.png"},  {0, 59, 59, "avatar-01.02.2026-12.59.59.png"},
        {1, 5, 9, "avatar-01.02.2026-01.05.09.png"},  {11, 59, 59, "avatar-01.02.2026-11.59.59.png"},
        {12, 0, 0, "avatar-01.02.2026-12.00.00.png"}, {12, 30, 1, "avatar-01.02.2026-12.30.01.png"},
        {13, 0, 0, "avatar-01.02.2026-01.00.00.png"}, {23, 59, 59, "avatar-01.02.2026-11.59.59.png"},
    };
    for (const Case& c : cases) {
        std::tm local{};
        // std::tm counts years from 1900 and months from 0, so month 0 is written as 01.
        local.tm_year = 2026 - 1900;
        local.tm_mon = 0;
        local.tm_mday = 2;
        local.tm_hour = c.hour;
        local.tm_min = c.minute;
        local.tm_sec = c.second;
        EXPECT_EQ(TransparencyCapture::GetImageFileName(local), c.expected);
    }
    std::tm newYearsEve{};
    newYearsEve.tm_year = 2023 - 1900;
    newYearsEve.tm_mon = 11;
    // A day of 31 cannot be a month, which settles that the month comes first in the name.
    newYearsEve.tm_mday = 31;
    newYearsEve.tm_hour = 15;
    newYearsEve.tm_min = 25;
    newYearsEve.tm_sec = 9;
    EXPECT_EQ(TransparencyCapture::GetImageFileName(newYearsEve), "avatar-12.31.2023-03.25.09.png");
}

TEST(ImageFileName, TheFullPathIsInTheDataFolder) {
    enginetest::TestEngine engine;
    std::filesystem::path path = TransparencyCapture::GetImageFullPath("/data/folder", engine->App());
    EXPECT_EQ(path.parent_path(), std::filesystem::path("/data/folder"));
    const std::string name = path.filename().string();
    // With no moment passed in, the digits are not predictable, so only the length and the fixed
    // ends are checked. The length comes first because name.size() - 4 would wrap around for a
    // shorter name.
    ASSERT_EQ(name.size(), std::string("avatar-MM.dd.yyyy-hh.mm.ss.png").size());
    EXPECT_EQ(name.substr(0, 7), "avatar-");
    EXPECT_EQ(name.substr(name.size() - 4), ".png");
}

// The picture is named after the moment in the device's time zone, as the engine's clock gives it.
TEST(ImageFileName, TheNameIsTheLocalTimeOfTheDevicesClock) {
    enginetest::FakeLocalClock clock;
    clock.local = apptest::ADecemberAfternoon();
    enginetest::TestEngine fakes;
    engine::Engine engine({}, {fakes.display, fakes.text, fakes.system, fakes.files, clock, fakes.network, fakes.web});
    // This instant falls in another month than the time the fake clock returns, so the expected
    // name can only come from the clock's answer.
    const auto when = std::chrono::system_clock::from_time_t(1'800'000'000);
    EXPECT_EQ(TransparencyCapture::GetImageFullPath("/data/folder", engine.App(), when),
              std::filesystem::path("/data/folder/avatar-12.03.2026-03.04.05.png"));
    EXPECT_EQ(clock.asked, 1'800'000'000);
}

TEST(SaveTexture, WritesThePngOverAnEarlierFileAndNamesItInTheLog) {
    enginetest::TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "slot1_bg.bg";
    enginetest::WriteFileAtomically(file, std::string_view("an older, longer file that must not survive in part"));
    // Unequal width and height would reveal a swap of the two in the saved picture.
    engine::Texture texture(3, 2);
    texture.SetPixel(0, 0, {1, 0, 0, 0.5f});
    texture.SetPixel(2, 1, {0, 0, 1, 1});
    engine::DebugLog log;
    log.SetEcho(false);
    std::vector<std::string> lines;
    log.AddSink([&](const std::string& line) { lines.push_back(line); });
    platform::posix::PosixFileSystem files;
    TransparencyCapture::SaveTexture(file, texture, files, log);
    EXPECT_EQ(lines, std::vector<std::string>{file.string()});
    // This is a static member, so the saved path outlives the call and stays set for later tests
    // in the same process.
    EXPECT_EQ(TransparencyCapture::lastGirlPath, file.string());
    engine::Texture read(1, 1);
    read.LoadImage(*engine::ReadFileBytes(file));
    ASSERT_EQ(read.Width(), 3);
    ASSERT_EQ(read.Height(), 2);
    // std::equal is given no end for the second range, so the size assertions above must hold
    // before the bytes are compared.
    EXPECT_TRUE(std::equal(read.Bytes().begin(), read.Bytes().end(), texture.Bytes().begin()));
}
