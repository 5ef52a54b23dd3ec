/*
 * Defines the shared constants of the math and colour types and converts colours between forms.
 * FColor holds 8-bit channels, which the conversions treat as sRGB or as plain values, and
 * FLinearColor holds linear floats. Hue, saturation and value travel in the R, G and B of an
 * FLinearColor, so the caller must keep track of which form a colour is in. Mixing and random
 * colours go through that form and back.
 */
#include "Math/UnrealMath.h"

#include <cmath>

const FVector2D FVector2D::ZeroVector(0.0f, 0.0f);
const FVector2D FVector2D::UnitVector(1.0f, 1.0f);
// Each part is one over the square root of two, which gives the vector length 1.
const FVector2D FVector2D::Unit45Deg(0.70710678118654752440f, 0.70710678118654752440f);

const FIntPoint FIntPoint::ZeroValue(0, 0);
const FIntPoint FIntPoint::NoneValue(INDEX_NONE, INDEX_NONE);

const FVector FVector::ZeroVector(0.0f, 0.0f, 0.0f);
const FVector FVector::OneVector(1.0f, 1.0f, 1.0f);
const FVector FVector::UpVector(0.0f, 0.0f, 1.0f);
const FVector FVector::DownVector(0.0f, 0.0f, -1.0f);
const FVector FVector::ForwardVector(1.0f, 0.0f, 0.0f);
const FVector FVector::BackwardVector(-1.0f, 0.0f, 0.0f);
const FVector FVector::RightVector(0.0f, 1.0f, 0.0f);
const FVector FVector::LeftVector(0.0f, -1.0f, 0.0f);
const FVector FVector::XAxisVector(1.0f, 0.0f, 0.0f);
const FVector FVector::YAxisVector(0.0f, 1.0f, 0.0f);
const FVector FVector::ZAxisVector(0.0f, 0.0f, 1.0f);

const FRotator FRotator::ZeroRotator(0.0f, 0.0f, 0.0f);
const FQuat FQuat::Identity(0.0f, 0.0f, 0.0f, 1.0f);
// This and the next constant take what the default constructors build, so those have to build the
// identity.
const FMatrix FMatrix::Identity;
const FTransform FTransform::Identity;

const FLinearColor FLinearColor::White(1.0f, 1.0f, 1.0f);
const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
const FLinearColor FLinearColor::Black(0.0f, 0.0f, 0.0f);
const FLinearColor FLinearColor::Transparent(0.0f, 0.0f, 0.0f, 0.0f);
const FLinearColor FLinearColor::Red(1.0f, 0.0f, 0.0f);
const FLinearColor FLinearColor::Green(0.0f, 1.0f, 0.0f);
const FLinearColor FLinearColor::Blue(0.0f, 0.0f, 1.0f);
const FLinearColor FLinearColor::Yellow(1.0f, 1.0f, 0.0f);

const FColor FColor::White(255, 255, 255);
const FColor FColor::Black(0, 0, 0);
const FColor FColor::Transparent(0, 0, 0, 0);
const FColor FColor::Red(255, 0, 0);
const FColor FColor::Green(0, 255, 0);
const FColor FColor::Blue(0, 0, 255);
const FColor FColor::Yellow(255, 255, 0);
const FColor FColor::Cyan(0, 255, 255);
const FColor FColor::Magenta(255, 0, 255);
const FColor FColor::Orange(243, 156, 18);
const FColor FColor::Purple(169, 7, 228);
const FColor FColor::Turquoise(26, 188, 156);
const FColor FColor::Silver(189, 195, 199);
const FColor FColor::Emerald(46, 204, 113);

namespace
{
	// The sRGB curve is a straight line near black and a power above it. Channels 0 to 10 take the
	// line, as 10 / 255 is about 0.039.
	float SRGBToLinear(uint8 Channel)
	{
		const float Value = Channel / 255.0f;
		return Value <= 0.04045f ? Value / 12.92f : std::pow((Value + 0.055f) / 1.055f, 2.4f);
	}

	// Inverse of SRGBToLinear; the limit is the other one divided by 12.92. ToFColor clamps to
	// 0..1 before calling it.
	float LinearToSRGB(float Value)
	{
		return Value <= 0.0031308f ? Value * 12.92f : FMath::Pow(Value, 1.0f / 2.4f) * 1.055f - 0.055f;
	}

	// Splits 0..1 into 256 nearly equal steps: just under 256 as the factor lets 1.0 reach 255
	// without going over, and 0.5 gives 127.
	uint8 QuantizeFloor(float Value)
	{
		return (uint8)FMath::Clamp(FMath::FloorToInt(Value * 255.999f), 0, 255);
	}
}

// Alpha is not gamma encoded, so it is only scaled.
FLinearColor::FLinearColor(const FColor& Color)
	: R(SRGBToLinear(Color.R)), G(SRGBToLinear(Color.G)), B(SRGBToLinear(Color.B)), A(Color.A / 255.0f)
{
}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
	return FLinearColor(Color);
}

// Uses a plain 2.2 power in place of the sRGB curve, so results differ slightly from
// FromSRGBColor.
FLinearColor FLinearColor::FromPow22Color(const FColor& Color)
{
	return FLinearColor(std::pow(Color.R / 255.0f, 2.2f), std::pow(Color.G / 255.0f, 2.2f), std::pow(Color.B / 255.0f, 2.2f), Color.A / 255.0f);
}

// Returns hue in degrees in R, saturation in G and value in B, with alpha unchanged. Greys get hue
// 0 and black gets saturation 0, which avoids dividing by zero.
FLinearColor FLinearColor::LinearRGBToHSV() const
{
	const float RGBMin = FMath::Min3(R, G, B);
	const float RGBMax = FMath::Max3(R, G, B);
	const float RGBRange = RGBMax - RGBMin;
	// The strongest channel picks the base angle and the other two shift it by up to 60 degrees.
	// For (1, 0, 0.5) the shift is -30, and adding 360 before the modulo gives 330.
	const float Hue = (RGBMax == RGBMin ? 0.0f
		: RGBMax == R ? FMath::Fmod((((G - B) / RGBRange) * 60.0f) + 360.0f, 360.0f)
		: RGBMax == G ? (((B - R) / RGBRange) * 60.0f) + 120.0f
		: RGBMax == B ? (((R - G) / RGBRange) * 60.0f) + 240.0f
		: 0.0f);
	const float Saturation = (RGBMax == 0.0f ? 0.0f : RGBRange / RGBMax);
	return FLinearColor(Hue, Saturation, RGBMax, A);
}

FLinearColor FLinearColor::HSVToLinearRGB() const
{
	const float Hue = R;
	const float Saturation = G;
	const float Value = B;
	const float HDiv60 = Hue / 60.0f;
	const float HDiv60Floor = std::floor(HDiv60);
	const float HDiv60Fraction = HDiv60 - HDiv60Floor;
	// The four levels a channel can take: full, lowest, falling through the sector and rising
	// through it.
	const float RGBValues[4] = {
		Value,
		Value * (1.0f - Saturation),
		Value * (1.0f - (HDiv60Fraction * Saturation)),
		Value * (1.0f - ((1.0f - HDiv60Fraction) * Saturation)),
	};
	// One row for each 60-degree sector, naming the level for red, green and blue. Hue 90 at full
	// saturation and value is sector 1 with fraction 0.5; the row {2, 0, 1} gives (0.5, 1, 0).
	static const uint32 RGBSwizzle[6][3] = {
		{0, 3, 1},
		{2, 0, 1},
		{1, 0, 3},
		{1, 2, 0},
		{3, 1, 0},
		{0, 1, 2},
	};
	// The sector index wraps like the engine's unsigned modulo for hues in 0..360; other hues (negative, huge or
	// NaN) wrap safely instead of overflowing the conversion.
	const double Sector = std::isfinite(HDiv60Floor) ? std::fmod((double)HDiv60Floor, 6.0) : 0.0;
	// Hue -60 is sector -1 and becomes 5, the same as hue 300; hue 360 becomes 0.
	const uint32 SwizzleIndex = (uint32)(Sector < 0.0 ? Sector + 6.0 : Sector) % 6;
	return FLinearColor(RGBValues[RGBSwizzle[SwizzleIndex][0]], RGBValues[RGBSwizzle[SwizzleIndex][1]], RGBValues[RGBSwizzle[SwizzleIndex][2]], A);
}

// 255 maps to 360 degrees, so H values 0 and 255 give the same hue.
FLinearColor FLinearColor::MakeFromHSV8(uint8 H, uint8 S, uint8 V)
{
	return FLinearColor(H * 360.0f / 255.0f, S / 255.0f, V / 255.0f).HSVToLinearRGB();
}

FLinearColor FLinearColor::MakeRandomColor()
{
	return MakeFromHSV8((uint8)FMath::RandRange(0, 255), 255, 255);
}

// Fitted curves give a chromaticity for the clamped temperature, which is turned into XYZ at
// luminance 1 and then into linear RGB. The result is not limited to 0..1: at 1000 red is about
// 4.6.
FLinearColor FLinearColor::MakeFromColorTemperature(float Temp)
{
	Temp = FMath::Clamp(Temp, 1000.0f, 15000.0f);
	const float U = (0.860117757f + 1.54118254e-4f * Temp + 1.28641212e-7f * Temp * Temp) / (1.0f + 8.42420235e-4f * Temp + 7.08145163e-7f * Temp * Temp);
	const float V = (0.317398726f + 4.22806245e-5f * Temp + 4.20481691e-8f * Temp * Temp) / (1.0f - 2.89741816e-5f * Temp + 1.61456053e-7f * Temp * Temp);
	const float X = 3.0f * U / (2.0f * U - 8.0f * V + 4.0f);
	const float Y = 2.0f * V / (2.0f * U - 8.0f * V + 4.0f);
	const float Z = 1.0f - X - Y;
	const float Y1 = 1.0f;
	const float X1 = Y1 / Y * X;
	const float Z1 = Y1 / Y * Z;
	const float LinR = 3.2404542f * X1 + -1.5371385f * Y1 + -0.4985314f * Z1;
	const float LinG = -0.9692660f * X1 + 1.8760108f * Y1 + 0.0415560f * Z1;
	const float LinB = 0.0556434f * X1 + -0.2040259f * Y1 + 1.0572252f * Z1;
	return FLinearColor(LinR, LinG, LinB);
}

FLinearColor FLinearColor::LerpUsingHSV(const FLinearColor& From, const FLinearColor& To, const float Progress)
{
	const FLinearColor FromHSV = From.LinearRGBToHSV();
	const FLinearColor ToHSV = To.LinearRGBToHSV();
	float FromHue = FromHSV.R;
	float ToHue = ToHSV.R;
	// Takes the shorter way round the colour circle. From 350 to 10 the second hue becomes 370, so
	// halfway is 360, which the modulo turns into 0.
	if (FMath::Abs(FromHue - ToHue) > 180.0f)
	{
		if (ToHue > FromHue)
		{
			FromHue += 360.0f;
		}
		else
		{
			ToHue += 360.0f;
		}
	}
	float NewHue = FMath::Lerp(FromHue, ToHue, Progress);
	NewHue = FMath::Fmod(NewHue, 360.0f);
	if (NewHue < 0.0f)
	{
		NewHue += 360.0f;
	}
	const float NewSaturation = FMath::Lerp(FromHSV.G, ToHSV.G, Progress);
	const float NewValue = FMath::Lerp(FromHSV.B, ToHSV.B, Progress);
	FLinearColor Interpolated = FLinearColor(NewHue, NewSaturation, NewValue).HSVToLinearRGB();
	// The HSV colour was built from three values, so alpha has to be mixed separately.
	Interpolated.A = FMath::Lerp(From.A, To.A, Progress);
	return Interpolated;
}

// Clamps before encoding, and leaves alpha linear even when bSRGB is set.
FColor FLinearColor::ToFColor(const bool bSRGB) const
{
	float FloatR = FMath::Clamp(R, 0.0f, 1.0f);
	float FloatG = FMath::Clamp(G, 0.0f, 1.0f);
	float FloatB = FMath::Clamp(B, 0.0f, 1.0f);
	const float FloatA = FMath::Clamp(A, 0.0f, 1.0f);
	if (bSRGB)
	{
		FloatR = LinearToSRGB(FloatR);
		FloatG = LinearToSRGB(FloatG);
		FloatB = LinearToSRGB(FloatB);
	}
	return FColor(QuantizeFloor(FloatR), QuantizeFloor(FloatG), QuantizeFloor(FloatB), QuantizeFloor(FloatA));
}

// Applies no gamma and cuts off the fraction: 0.999 is 254.745 and gives 254, where QuantizeRound
// gives 255.
FColor FLinearColor::Quantize() const
{
	return FColor(
		(uint8)FMath::Clamp(FMath::TruncToInt(R * 255.0f), 0, 255),
		(uint8)FMath::Clamp(FMath::TruncToInt(G * 255.0f), 0, 255),
		(uint8)FMath::Clamp(FMath::TruncToInt(B * 255.0f), 0, 255),
		(uint8)FMath::Clamp(FMath::TruncToInt(A * 255.0f), 0, 255));
}

FColor FLinearColor::QuantizeRound() const
{
	return FColor(
		(uint8)FMath::Clamp(FMath::RoundToInt(R * 255.0f), 0, 255),
		(uint8)FMath::Clamp(FMath::RoundToInt(G * 255.0f), 0, 255),
		(uint8)FMath::Clamp(FMath::RoundToInt(B * 255.0f), 0, 255),
		(uint8)FMath::Clamp(FMath::RoundToInt(A * 255.0f), 0, 255));
}

// Moves toward a grey of the same luminance. That grey has alpha 0, so alpha shrinks along with
// the colour.
FLinearColor FLinearColor::Desaturate(float Desaturation) const
{
	const float Lum = ComputeLuminance();
	return FMath::Lerp(*this, FLinearColor(Lum, Lum, Lum, 0.0f), Desaturation);
}

// Accepts 3, 4, 6 or 8 digits after an optional '#', in the order red, green, blue, alpha. Other
// input gives zero in all channels, which cannot be told apart from a valid "00000000".
FColor FColor::FromHex(const FString& HexString)
{
	const int32 Start = HexString.StartsWith(TEXT("#")) ? 1 : 0;
	const FString Digits = HexString.Mid(Start);
	for (int32 Index = 0; Index < Digits.Len(); ++Index)
	{
		if (!FChar::IsHexDigit(Digits[Index]))
		{
			return FColor(0, 0, 0, 0);
		}
	}
	const auto Nibble = [&Digits](int32 Index) { return (uint8)FChar::HexDigitValue(Digits[Index]); };
	switch (Digits.Len())
	{
	case 3:
		// Times 17 repeats the digit, so F becomes FF (255) and 8 becomes 88 (136).
		return FColor(Nibble(0) * 17, Nibble(1) * 17, Nibble(2) * 17, 255);
	case 4:
		return FColor(Nibble(0) * 17, Nibble(1) * 17, Nibble(2) * 17, Nibble(3) * 17);
	case 6:
		return FColor(Nibble(0) * 16 + Nibble(1), Nibble(2) * 16 + Nibble(3), Nibble(4) * 16 + Nibble(5), 255);
	case 8:
		return FColor(Nibble(0) * 16 + Nibble(1), Nibble(2) * 16 + Nibble(3), Nibble(4) * 16 + Nibble(5), Nibble(6) * 16 + Nibble(7));
	default:
		return FColor(0, 0, 0, 0);
	}
}

FColor FColor::MakeRandomColor()
{
	return FLinearColor::MakeRandomColor().ToFColor(true);
}

FColor FColor::MakeRedToGreenColorFromScalar(float Scalar)
{
	const float RedSclr = FMath::Clamp<float>((1.0f - Scalar) / 0.5f, 0.0f, 1.0f);
	const float GreenSclr = FMath::Clamp<float>((Scalar / 0.5f), 0.0f, 1.0f);
	return FColor((uint8)FMath::TruncToInt(255 * RedSclr), (uint8)FMath::TruncToInt(255 * GreenSclr), 0);
}
