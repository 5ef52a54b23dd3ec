/*
 * Turns text into pixel measurements and glyph bitmaps with FreeType. The calls reduce a font and
 * scale to one integer size, which sets up the face and forms part of the glyph cache key.
 * GetGlyph decides which face supplies a code point and rasterises it on first use; MeasureRun
 * adds up advances and kerning between such glyphs, LayoutLines builds lines from measured runs,
 * and Measure reduces those lines to a box. A face holds one size at a time, so code that reads
 * scaled values goes through SizedFace first.
 */
#include "Fonts/HostFontService.h"
#include "Fonts/HostFontKerning.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

namespace HostFontService
{
	// Main faces first, then their fallbacks, in the order Regular, Bold.
	const char* const FontFiles[] = {
		"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
		"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
		"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
		"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
	};
	constexpr int32 NumFaces = 4;
	// Added to a main face index to get its fallback: Bold is face 1, so its fallback is face 3.
	constexpr int32 FallbackOffset = 2;
	constexpr uint32 ReplacementCharacter = 0xFFFD;
	// The largest value that fits in 20 bits, which keeps the size clear of the face bit in
	// GetGlyph's key.
	constexpr int64 MaxSize26Dot6 = (1 << 20) - 1;

	int32 MainFaceIndex(const FSlateFontInfo& Font)
	{
		static const FName Bold(TEXT("Bold"));
		return Font.TypefaceFontName == Bold ? 1 : 0;
	}

	// The character size in 26.6 points at 96 DPI; 0 (no text) for sizes and scales that are not positive.
	int64 SizeKey(const FSlateFontInfo& Font, float Scale)
	{
		const float Points = (float)Font.Size * Scale;
		// Written as a negated test so that a NaN scale also ends up here.
		if (!(Points > 0.0f))
		{
			return 0;
		}
		// 24 points at scale 1 give 24 * 64 = 1536. The cap on Points comes before the cast so
		// that a huge scale cannot overflow the integer, and the lower bound of 1 keeps a tiny
		// positive size distinct from 0, which means no text.
		return FMath::Clamp<int64>((int64)FMath::RoundToFloat(FMath::Min(Points, 16000.0f) * 64.0f), 1, MaxSize26Dot6);
	}

	bool IsSpace(uint32 CodePoint)
	{
		return CodePoint == ' ' || CodePoint == '\t';
	}
}

struct FHostFontService::FImpl
{
	FT_Library Library = nullptr;
	FT_Face Faces[HostFontService::NumFaces] = {};
	// The size each face was last set to. It starts at 0, a size callers do not pass on, so the
	// first use of a face sets its size.
	int64 CurrentSize[HostFontService::NumFaces] = {};
	FHostFontKerning Kerning[HostFontService::NumFaces];
	// Glyphs are held by pointer so that the ones handed out stay put while the cache grows.
	TMap<uint64, int32> GlyphIndexByKey;
	TArray<TUniquePtr<FHostGlyph>> Glyphs;
	bool bAvailable = false;

	FImpl()
	{
		if (FT_Init_FreeType(&Library) != 0)
		{
			Library = nullptr;
			return;
		}
		bAvailable = true;
		for (int32 Index = 0; Index < HostFontService::NumFaces; ++Index)
		{
			if (FT_New_Face(Library, HostFontService::FontFiles[Index], 0, &Faces[Index]) != 0)
			{
				Faces[Index] = nullptr;
				// Only a missing main face makes the service unavailable. A missing fallback just
				// stays null, and GetGlyph checks for that.
				bAvailable = bAvailable && Index >= HostFontService::FallbackOffset;
				continue;
			}
			Kerning[Index].SetTable(LoadPositioningTable(Faces[Index]));
		}
	}

	static TArray<uint8> LoadPositioningTable(FT_Face Face)
	{
		TArray<uint8> Table;
		FT_ULong Length = 0;
		const FT_ULong Tag = FT_MAKE_TAG('G', 'P', 'O', 'S');
		// With a null buffer FreeType only reports the table's length; the second call below
		// fetches the bytes. A face without the table yields an empty array.
		if (FT_Load_Sfnt_Table(Face, Tag, 0, nullptr, &Length) != 0 || Length == 0 || Length > (FT_ULong)MAX_int32)
		{
			return Table;
		}
		Table.SetNum((int32)Length);
		if (FT_Load_Sfnt_Table(Face, Tag, 0, Table.GetData(), &Length) != 0)
		{
			Table.Reset();
		}
		return Table;
	}

	~FImpl()
	{
		// Faces are released before the library, because FT_Done_FreeType also destroys any face
		// still open and would leave these pointers dangling.
		for (FT_Face Face : Faces)
		{
			if (Face)
			{
				FT_Done_Face(Face);
			}
		}
		if (Library)
		{
			FT_Done_FreeType(Library);
		}
	}

	// Returns the face set to the given size, skipping the FreeType call when it already is. The
	// result is null for a face that did not load, and its size holds only until the next call for
	// the same face.
	FT_Face SizedFace(int32 FaceIndex, int64 Size)
	{
		FT_Face Face = Faces[FaceIndex];
		if (Face && CurrentSize[FaceIndex] != Size)
		{
			FT_Set_Char_Size(Face, 0, (FT_F26Dot6)Size, 96, 96);
			CurrentSize[FaceIndex] = Size;
		}
		return Face;
	}

	// Fills OutGlyph as far as FreeType succeeds. A failed load leaves a blank glyph with no
	// advance; a failed render leaves one that still moves the pen.
	void Rasterise(int32 FaceIndex, int64 Size, FT_UInt GlyphIndex, FHostGlyph& OutGlyph)
	{
		OutGlyph.FaceIndex = FaceIndex;
		OutGlyph.GlyphIndex = GlyphIndex;
		FT_Face Face = SizedFace(FaceIndex, Size);
		if (FT_Load_Glyph(Face, GlyphIndex, FT_LOAD_NO_HINTING) != 0)
		{
			return;
		}
		// The linear advance is 16.16 fixed point and not rounded to whole pixels: 1179648 / 65536
		// = 18 pixels.
		OutGlyph.Advance = (float)Face->glyph->linearHoriAdvance / 65536.0f;
		if (FT_Render_Glyph(Face->glyph, FT_RENDER_MODE_NORMAL) != 0)
		{
			return;
		}
		const FT_Bitmap& Bitmap = Face->glyph->bitmap;
		OutGlyph.Width = (int32)Bitmap.width;
		OutGlyph.Height = (int32)Bitmap.rows;
		OutGlyph.BitmapLeft = Face->glyph->bitmap_left;
		OutGlyph.BitmapTop = Face->glyph->bitmap_top;
		OutGlyph.Coverage.SetNum(OutGlyph.Width * OutGlyph.Height);
		for (int32 Row = 0; Row < OutGlyph.Height; ++Row)
		{
			// FreeType's rows may be padded, so the step between them is pitch, while Coverage is
			// packed at exactly Width bytes a row.
			const uint8* Source = Bitmap.buffer + (ptrdiff_t)Row * Bitmap.pitch;
			FMemory::Memcpy(OutGlyph.Coverage.GetData() + Row * OutGlyph.Width, Source, OutGlyph.Width);
		}
	}
};

FHostFontService& FHostFontService::Get()
{
	static FHostFontService Service;
	return Service;
}

FHostFontService::FHostFontService() : Impl(new FImpl())
{
}

// Defined here, where FImpl is a complete type, because TUniquePtr needs that to delete it.
FHostFontService::~FHostFontService() = default;

bool FHostFontService::IsAvailable() const
{
	return Impl->bAvailable;
}

FHostFontMetrics FHostFontService::GetMetrics(const FSlateFontInfo& Font, float Scale)
{
	FHostFontMetrics Metrics;
	const int64 Size = HostFontService::SizeKey(Font, Scale);
	if (!Impl->bAvailable || Size == 0)
	{
		return Metrics;
	}
	FT_Face Face = Impl->SizedFace(HostFontService::MainFaceIndex(Font), Size);
	// Scaled from font units rather than read from the size metrics, which FreeType rounds to
	// whole pixels. The descender is normally negative, so subtracting it below adds its depth to
	// the line height.
	Metrics.Ascender = (float)FT_MulFix(Face->ascender, Face->size->metrics.y_scale) / 64.0f;
	Metrics.Descender = (float)FT_MulFix(Face->descender, Face->size->metrics.y_scale) / 64.0f;
	Metrics.LineHeight = Metrics.Ascender - Metrics.Descender;
	return Metrics;
}

const FHostGlyph* FHostFontService::GetGlyph(const FSlateFontInfo& Font, float Scale, uint32 CodePoint)
{
	const int64 Size = HostFontService::SizeKey(Font, Scale);
	if (!Impl->bAvailable || Size == 0)
	{
		return nullptr;
	}
	const int32 MainFace = HostFontService::MainFaceIndex(Font);
	// The code point takes bits 0 to 31, the size bits 32 to 51 and the main face bit 62. The key
	// names the main face even when the fallback supplies the glyph, so the choice of face is
	// remembered too.
	const uint64 Key = ((uint64)MainFace << 62) | ((uint64)Size << 32) | (uint64)CodePoint;
	if (const int32* Cached = Impl->GlyphIndexByKey.Find(Key))
	{
		return Impl->Glyphs[*Cached].Get();
	}
	int32 FaceIndex = MainFace;
	FT_UInt GlyphIndex = FT_Get_Char_Index(Impl->Faces[MainFace], CodePoint);
	const int32 FallbackFace = MainFace + HostFontService::FallbackOffset;
	// Index 0 means the face lacks the character. If the fallback lacks it as well, index 0 of the
	// main face is kept, and its missing-glyph shape is what gets rasterised and cached.
	if (GlyphIndex == 0 && Impl->Faces[FallbackFace])
	{
		const FT_UInt FallbackIndex = FT_Get_Char_Index(Impl->Faces[FallbackFace], CodePoint);
		if (FallbackIndex != 0)
		{
			FaceIndex = FallbackFace;
			GlyphIndex = FallbackIndex;
		}
	}
	FHostGlyph* Glyph = new FHostGlyph();
	Impl->GlyphIndexByKey.Add(Key, Impl->Glyphs.Add(TUniquePtr<FHostGlyph>(Glyph)));
	Impl->Rasterise(FaceIndex, Size, GlyphIndex, *Glyph);
	return Glyph;
}

float FHostFontService::GetKerning(const FSlateFontInfo& Font, float Scale, const FHostGlyph& Left, const FHostGlyph& Right)
{
	const int64 Size = HostFontService::SizeKey(Font, Scale);
	// Glyph indices only mean something within their own face, so a pair from two faces gets no
	// kerning. INDEX_NONE marks a glyph that no face has filled.
	if (!Impl->bAvailable || Size == 0 || Left.FaceIndex != Right.FaceIndex || Left.FaceIndex == INDEX_NONE)
	{
		return 0.0f;
	}
	FT_Face Face = Impl->SizedFace(Left.FaceIndex, Size);
	// Without a kern table in the font, the pair is looked up in the positioning table loaded at
	// start-up. That value is in font units: in a face with 2048 units per em at 24 points (32
	// pixels per em), -64 units come to -1 pixel.
	if (!FT_HAS_KERNING(Face))
	{
		const int32 Units = Impl->Kerning[Left.FaceIndex].GetAdjustment(Left.GlyphIndex, Right.GlyphIndex);
		return Units == 0 ? 0.0f : (float)FT_MulFix(Units, Face->size->metrics.x_scale) / 64.0f;
	}
	FT_Vector Delta;
	if (FT_Get_Kerning(Face, Left.GlyphIndex, Right.GlyphIndex, FT_KERNING_UNFITTED, &Delta) != 0)
	{
		return 0.0f;
	}
	return (float)Delta.x / 64.0f;
}

float FHostFontService::MeasureRun(const FString& Text, int32 StartIndex, int32 EndIndex, const FSlateFontInfo& Font, float Scale)
{
	const int32 End = FMath::Clamp(EndIndex, 0, Text.Len());
	int32 Index = FMath::Clamp(StartIndex, 0, End);
	float Width = 0.0f;
	const FHostGlyph* Previous = nullptr;
	while (Index < End)
	{
		// DecodeCodePoint moves Index on by at least one, which is what ends the loop. StartIndex
		// has to lie on a character boundary, or the leftover bytes measure as replacement
		// characters.
		const FHostGlyph* Glyph = GetGlyph(Font, Scale, DecodeCodePoint(Text, Index));
		// Null depends on the service and the size, not on the character, so the whole run
		// measures 0.
		if (!Glyph)
		{
			return 0.0f;
		}
		if (Previous)
		{
			Width += GetKerning(Font, Scale, *Previous, *Glyph);
		}
		Width += Glyph->Advance;
		Previous = Glyph;
	}
	return Width;
}

void FHostFontService::LayoutLines(const FString& Text, const FSlateFontInfo& Font, float Scale, float WrapWidth, TArray<FHostTextLine>& OutLines)
{
	OutLines.Reset();
	const int32 Length = Text.Len();
	auto AddLine = [&](int32 Start, int32 End)
	{
		// Trailing spaces are left out of the width only; the line's EndIndex still covers them,
		// so no character is lost between lines.
		int32 TrimmedEnd = End;
		while (TrimmedEnd > Start && HostFontService::IsSpace((uint8)Text[TrimmedEnd - 1]))
		{
			--TrimmedEnd;
		}
		FHostTextLine& Line = OutLines.AddDefaulted_GetRef();
		Line.StartIndex = Start;
		Line.EndIndex = End;
		Line.Width = MeasureRun(Text, Start, TrimmedEnd, Font, Scale);
	};

	int32 ParagraphStart = 0;
	while (true)
	{
		int32 ParagraphEnd = ParagraphStart;
		// Searching byte by byte is enough, since no byte of a multi-byte UTF-8 character equals a
		// line feed, space or tab.
		while (ParagraphEnd < Length && Text[ParagraphEnd] != '\n')
		{
			++ParagraphEnd;
		}
		int32 LineStart = ParagraphStart;
		if (WrapWidth > 0.0f)
		{
			int32 WordStart = ParagraphStart;
			while (WordStart < ParagraphEnd)
			{
				int32 WordEnd = WordStart;
				while (WordEnd < ParagraphEnd && !HostFontService::IsSpace((uint8)Text[WordEnd]))
				{
					++WordEnd;
				}
				// With 10-pixel characters and a wrap width of 50, "aa bb cc" first measures "aa
				// bb" as exactly 50, which stays. Adding "cc" makes 80, so [0, 6) becomes a line
				// and the next starts at 6. The WordStart test keeps a too-wide word from
				// producing an empty line before it.
				if (WordStart > LineStart && MeasureRun(Text, LineStart, WordEnd, Font, Scale) > WrapWidth)
				{
					AddLine(LineStart, WordStart);
					LineStart = WordStart;
				}
				WordStart = WordEnd;
				while (WordStart < ParagraphEnd && HostFontService::IsSpace((uint8)Text[WordStart]))
				{
					++WordStart;
				}
			}
		}
		// Runs for every paragraph, even an empty one, so empty text gives one line and a final
		// line feed adds an empty line.
		AddLine(LineStart, ParagraphEnd);
		if (ParagraphEnd >= Length)
		{
			return;
		}
		ParagraphStart = ParagraphEnd + 1;
	}
}

FVector2D FHostFontService::Measure(const FString& Text, const FSlateFontInfo& Font, float Scale, float WrapWidth)
{
	// ScratchLines is a member so that its storage is reused between calls; each call overwrites
	// the previous lines.
	LayoutLines(Text, Font, Scale, WrapWidth, ScratchLines);
	float Width = 0.0f;
	for (const FHostTextLine& Line : ScratchLines)
	{
		Width = FMath::Max(Width, Line.Width);
	}
	return FVector2D(Width, GetMetrics(Font, Scale).LineHeight * (float)ScratchLines.Num());
}

uint32 FHostFontService::DecodeCodePoint(const FString& Text, int32& Index)
{
	const int32 Length = Text.Len();
	// Index must be below the length on entry. It moves past the lead byte only, so when a
	// sequence turns out broken, decoding resumes at the very next byte.
	const uint8 Lead = (uint8)Text[Index++];
	if (Lead < 0x80)
	{
		return Lead;
	}
	int32 Extra = 0;
	uint32 CodePoint = 0;
	if ((Lead & 0xE0) == 0xC0)
	{
		Extra = 1;
		CodePoint = Lead & 0x1F;
	}
	else if ((Lead & 0xF0) == 0xE0)
	{
		Extra = 2;
		CodePoint = Lead & 0x0F;
	}
	else if ((Lead & 0xF8) == 0xF0)
	{
		Extra = 3;
		CodePoint = Lead & 0x07;
	}
	else
	{
		return HostFontService::ReplacementCharacter;
	}
	if (Index + Extra > Length)
	{
		return HostFontService::ReplacementCharacter;
	}
	for (int32 Offset = 0; Offset < Extra; ++Offset)
	{
		const uint8 Continuation = (uint8)Text[Index + Offset];
		if ((Continuation & 0xC0) != 0x80)
		{
			return HostFontService::ReplacementCharacter;
		}
		// Each continuation byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
		CodePoint = (CodePoint << 6) | (Continuation & 0x3F);
	}
	Index += Extra;
	return CodePoint > 0x10FFFF ? HostFontService::ReplacementCharacter : CodePoint;
}
