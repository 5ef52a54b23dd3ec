/*
 * Measures text, fetches glyphs and breaks lines with the shared FHostFontService, using the
 * default Roboto styles. Expected values come from the font's own units or from other measurements
 * by the service, so few pixel widths are written out. Text is UTF-8 and indexes count bytes,
 * which matters for the decoding and line-range checks. Bad input such as a cut-off character, a
 * negative size or a NaN scale must give a harmless result.
 */
#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Fonts/HostFontService.h"
#include "Styling/CoreStyle.h"

namespace
{
	FHostFontService& Fonts()
	{
		return FHostFontService::Get();
	}
}

TEST(SlateFontService, SizesArePointsAtNinetySixDpi)
{
	ASSERT_TRUE(Fonts().IsAvailable());
	// Roboto: ascender 1900 and descender -500 of 2048 units; 12 points are 16 pixels.
	const FHostFontMetrics Metrics = Fonts().GetMetrics(FCoreStyle::GetDefaultFontStyle("Bold", 12));
	// A point is 1/72 inch, so 12 points are 12 * 96 / 72 = 16 pixels. That gives about 14.84 up,
	// -3.91 down and a line height of 18.75, which is ascender minus descender.
	EXPECT_NEAR(Metrics.Ascender, 16.0f * 1900.0f / 2048.0f, 0.02f);
	EXPECT_NEAR(Metrics.Descender, -16.0f * 500.0f / 2048.0f, 0.02f);
	EXPECT_NEAR(Metrics.LineHeight, 16.0f * 2400.0f / 2048.0f, 0.02f);

	const FSlateFontInfo Regular = FCoreStyle::GetDefaultFontStyle("Regular", 12);
	const FVector2D One = Fonts().Measure(TEXT("Hunger"), Regular);
	const FVector2D Two = Fonts().Measure(TEXT("Hunger"), Regular, 2.0f);
	EXPECT_GT(One.X, 30.0f);
	EXPECT_NEAR(Two.X, One.X * 2.0f, 0.05f);
	EXPECT_NEAR(Two.Y, One.Y * 2.0f, 0.05f);
	EXPECT_GT(Fonts().Measure(TEXT("Hunger"), FCoreStyle::GetDefaultFontStyle("Bold", 12)).X, One.X);
}

TEST(SlateFontService, GlyphsRobotoLacksComeFromTheFallbackFace)
{
	const FSlateFontInfo Bold = FCoreStyle::GetDefaultFontStyle("Bold", 19);
	const FHostGlyph* Check = Fonts().GetGlyph(Bold, 1.0f, 0x2713);
	const FHostGlyph* Degree = Fonts().GetGlyph(Bold, 1.0f, 0xB0);
	ASSERT_NE(Check, nullptr);
	ASSERT_NE(Degree, nullptr);
	// Different face indexes show that the check mark and the degree sign come from two fonts.
	EXPECT_NE(Check->FaceIndex, Degree->FaceIndex);
	EXPECT_NE(Check->GlyphIndex, 0u);
	EXPECT_GT(Check->Width, 5);
	EXPECT_GT(Check->Height, 5);
	int32 Opaque = 0;
	for (uint8 Coverage : Check->Coverage)
	{
		// Counts fully covered pixels; a blank or merely faint bitmap would leave the count at 0.
		Opaque += Coverage == 255 ? 1 : 0;
	}
	EXPECT_GT(Opaque, 0);
	// Cached: the same glyph object every time.
	EXPECT_EQ(Fonts().GetGlyph(Bold, 1.0f, 0x2713), Check);
	EXPECT_GT(Fonts().Measure(TEXT("Done ✓"), Bold).X, Fonts().Measure(TEXT("Done "), Bold).X + 5.0f);
}

TEST(SlateFontService, WrapsAtWordsAndKeepsRunsOfSpaces)
{
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle("Regular", 13);
	const float Word = Fonts().MeasureRun(TEXT("alpha"), 0, 5, Font);
	const float TwoWords = Fonts().MeasureRun(TEXT("alpha alpha"), 0, 11, Font);
	TArray<FHostTextLine> Lines;

	// One pixel more than two words need leaves no room for the third.
	Fonts().LayoutLines(TEXT("alpha alpha alpha"), Font, 1.0f, TwoWords + 1.0f, Lines);
	ASSERT_EQ(Lines.Num(), 2);
	EXPECT_EQ(Lines[0].StartIndex, 0);
	// The space at the break belongs to the first line's range, "alpha alpha " being 12
	// characters, but the width checked next leaves it out.
	EXPECT_EQ(Lines[0].EndIndex, 12);
	EXPECT_NEAR(Lines[0].Width, TwoWords, 0.01f);
	EXPECT_EQ(Lines[1].StartIndex, 12);
	EXPECT_NEAR(Lines[1].Width, Word, 0.01f);

	// A word wider than the wrap width gets its own line; line feeds always break.
	Fonts().LayoutLines(TEXT("a alphaalphaalpha b\nc"), Font, 1.0f, Word, Lines);
	// The lines are "a ", "alphaalphaalpha ", "b" and "c". The count also shows that LayoutLines
	// replaces the two lines left from the previous call.
	ASSERT_EQ(Lines.Num(), 4);
	EXPECT_EQ(Lines[1].StartIndex, 2);
	EXPECT_EQ(Lines[1].EndIndex, 18);
	EXPECT_EQ(Lines[3].StartIndex, 20);

	// Runs of spaces are kept inside a line.
	EXPECT_GT(Fonts().Measure(TEXT("W      A"), Font).X, Fonts().Measure(TEXT("W A"), Font).X + 4.0f * Fonts().MeasureRun(TEXT(" "), 0, 1, Font));
	const float LineHeight = Fonts().GetMetrics(Font).LineHeight;
	EXPECT_FLOAT_EQ(Fonts().Measure(TEXT("a\nb"), Font).Y, 2.0f * LineHeight);
	// Empty text still takes up the height of one line.
	EXPECT_EQ(Fonts().Measure(FString(), Font), FVector2D(0.0f, LineHeight));
}

TEST(SlateFontService, BrokenUtf8AndBadSizesGiveNeutralResults)
{
	int32 Index = 0;
	// The first two of the three bytes that encode U+2713. The decoder answers with the
	// replacement character U+FFFD and moves on by one byte, so a loop over broken text still
	// advances.
	const FString Broken(TEXT("\xE2\x9C"));
	EXPECT_EQ(FHostFontService::DecodeCodePoint(Broken, Index), 0xFFFDu);
	EXPECT_EQ(Index, 1);
	Index = 0;
	EXPECT_EQ(FHostFontService::DecodeCodePoint(FString(TEXT("✓")), Index), 0x2713u);
	EXPECT_EQ(Index, 3);

	FSlateFontInfo Bad = FCoreStyle::GetDefaultFontStyle("Regular", -5);
	// A NaN width would fail here as well, since comparisons with NaN are false.
	EXPECT_LT(Fonts().Measure(TEXT("abc"), Bad).X, 0.1f);
	EXPECT_LT(Fonts().Measure(TEXT("abc"), FCoreStyle::GetDefaultFontStyle("Regular", 12), NAN).X, 0.1f);
	// An unknown typeface uses the regular one.
	EXPECT_FLOAT_EQ(Fonts().Measure(TEXT("abc"), FCoreStyle::GetDefaultFontStyle("Italic", 12)).X, Fonts().Measure(TEXT("abc"), FCoreStyle::GetDefaultFontStyle("Regular", 12)).X);
}

TEST(SlateFontService, PairsAreKerned)
{
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle("Regular", 24);
	// Measured one at a time, the letters have no neighbour to be kerned against.
	const float Apart = Fonts().MeasureRun(TEXT("A"), 0, 1, Font) + Fonts().MeasureRun(TEXT("V"), 0, 1, Font);
	const float Together = Fonts().MeasureRun(TEXT("AV"), 0, 2, Font);
	EXPECT_LT(Together, Apart - 0.5f);
	const FHostGlyph* A = Fonts().GetGlyph(Font, 1.0f, 'A');
	const FHostGlyph* V = Fonts().GetGlyph(Font, 1.0f, 'V');
	ASSERT_TRUE(A && V);
	// The kerning value is negative for this pair: it is added to the separate widths and makes
	// the sum smaller.
	EXPECT_NEAR(Together, Apart + Fonts().GetKerning(Font, 1.0f, *A, *V), 0.001f);
	// Letters that do not kern keep their advances.
	EXPECT_FLOAT_EQ(Fonts().MeasureRun(TEXT("ll"), 0, 2, Font), 2.0f * Fonts().MeasureRun(TEXT("l"), 0, 1, Font));
}
