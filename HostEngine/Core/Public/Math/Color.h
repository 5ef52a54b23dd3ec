/*
 * Defines a float colour for arithmetic and a byte colour for storage and packing, with
 * conversions between them. Building a linear colour from a byte colour decodes sRGB, ToFColor
 * goes back with encoding optional, and ReinterpretAsLinear only rescales. Float arithmetic does
 * not clamp, so channels may leave 0..1 until GetClamped or ToFColor brings them back, whereas
 * byte addition saturates. The FVector constructor and FMath::CInterpTo are defined at the end
 * because their bodies need the complete colour type.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Templates/TypeHash.h"

// Declared ahead because FLinearColor names FColor in its signatures before that type is defined.
struct FColor;

// Linear-space colour with float channels.
struct CORE_API FLinearColor
{
	float R = 0.0f;
	float G = 0.0f;
	float B = 0.0f;
	// Zero here makes a default colour transparent black, while the constructor taking three
	// channels defaults alpha to 1.
	float A = 0.0f;

	static const FLinearColor White;
	static const FLinearColor Gray;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;

	constexpr FLinearColor() = default;
	explicit constexpr FLinearColor(EForceInit) {}
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	// From an sRGB-encoded 8-bit colour.
	FLinearColor(const FColor& Color);
	explicit FLinearColor(const FVector& Vector) : R(Vector.X), G(Vector.Y), B(Vector.Z), A(1.0f) {}

	static FLinearColor FromSRGBColor(const FColor& Color);
	static FLinearColor FromPow22Color(const FColor& Color);

	// Indices 0, 1 and 2 select R, G and B; every other index gives A, with no range check.
	float& Component(int32 Index) { return Index == 0 ? R : Index == 1 ? G : Index == 2 ? B : A; }
	const float& Component(int32 Index) const { return Index == 0 ? R : Index == 1 ? G : Index == 2 ? B : A; }

	FLinearColor operator+(const FLinearColor& C) const { return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A); }
	FLinearColor& operator+=(const FLinearColor& C) { R += C.R; G += C.G; B += C.B; A += C.A; return *this; }
	FLinearColor operator-(const FLinearColor& C) const { return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A); }
	FLinearColor& operator-=(const FLinearColor& C) { R -= C.R; G -= C.G; B -= C.B; A -= C.A; return *this; }
	FLinearColor operator*(const FLinearColor& C) const { return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A); }
	FLinearColor& operator*=(const FLinearColor& C) { R *= C.R; G *= C.G; B *= C.B; A *= C.A; return *this; }
	// Alpha is scaled too: (1, 1, 1, 1) * 0.5 is half transparent as well as darker. Use
	// CopyWithNewOpacity to set alpha separately.
	FLinearColor operator*(float Scalar) const { return FLinearColor(R * Scalar, G * Scalar, B * Scalar, A * Scalar); }
	FLinearColor& operator*=(float Scalar) { R *= Scalar; G *= Scalar; B *= Scalar; A *= Scalar; return *this; }
	FLinearColor operator/(const FLinearColor& C) const { return FLinearColor(R / C.R, G / C.G, B / C.B, A / C.A); }
	FLinearColor& operator/=(const FLinearColor& C) { R /= C.R; G /= C.G; B /= C.B; A /= C.A; return *this; }
	// Divides once and multiplies four times. A zero Scalar makes Inv infinite, which turns zero
	// channels into NaN.
	FLinearColor operator/(float Scalar) const { const float Inv = 1.0f / Scalar; return FLinearColor(R * Inv, G * Inv, B * Inv, A * Inv); }
	FLinearColor& operator/=(float Scalar) { const float Inv = 1.0f / Scalar; R *= Inv; G *= Inv; B *= Inv; A *= Inv; return *this; }
	// Exact comparison; computed colours that may differ by rounding need Equals.
	bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	bool operator!=(const FLinearColor& C) const { return !(*this == C); }

	bool Equals(const FLinearColor& C, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// The comparison is strict, so a Tolerance of 0 rejects even identical colours.
		return FMath::Abs(R - C.R) < Tolerance && FMath::Abs(G - C.G) < Tolerance && FMath::Abs(B - C.B) < Tolerance && FMath::Abs(A - C.A) < Tolerance;
	}

	FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const
	{
		return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax), FMath::Clamp(A, InMin, InMax));
	}

	FLinearColor CopyWithNewOpacity(float NewOpacity) const { FLinearColor Result = *this; Result.A = NewOpacity; return Result; }

	// Hue in degrees (R), saturation (G) and value (B); alpha unchanged.
	FLinearColor LinearRGBToHSV() const;
	// Inverse of LinearRGBToHSV: reads hue from R, saturation from G and value from B.
	FLinearColor HSVToLinearRGB() const;
	static FLinearColor MakeFromHSV8(uint8 H, uint8 S, uint8 V);
	static FLinearColor MakeRandomColor();
	static FLinearColor MakeFromColorTemperature(float Temp);

	// Interpolates hue along the shorter way round the colour wheel, saturation, value and alpha linearly.
	static FLinearColor LerpUsingHSV(const FLinearColor& From, const FLinearColor& To, const float Progress);

	static float Dist(const FLinearColor& V1, const FLinearColor& V2)
	{
		// Alpha counts as a fourth dimension, so two colours that differ only in alpha are still
		// apart.
		return FMath::Sqrt(FMath::Square(V2.R - V1.R) + FMath::Square(V2.G - V1.G) + FMath::Square(V2.B - V1.B) + FMath::Square(V2.A - V1.A));
	}

	// Channels clamped to 0..1, optionally sRGB-encoded, then scaled by 255.999 and floored.
	FColor ToFColor(const bool bSRGB) const;
	FColor Quantize() const;
	FColor QuantizeRound() const;
	FLinearColor Desaturate(float Desaturation) const;

	// The weights add up to 1, so a grey keeps its own value; alpha is ignored. (1, 0.5, 0) gives
	// 0.3 + 0.295 = 0.595.
	float ComputeLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	float GetLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	// Alpha takes part, so an opaque colour with channels in 0..1 has a maximum of 1 however dark
	// it is.
	float GetMax() const { return FMath::Max(FMath::Max(FMath::Max(R, G), B), A); }
	float GetMin() const { return FMath::Min(FMath::Min(FMath::Min(R, G), B), A); }
	// Squaring removes the sign and makes the effective limit per channel the square root of
	// DELTA.
	bool IsAlmostBlack() const { return FMath::Square(R) < DELTA && FMath::Square(G) < DELTA && FMath::Square(B) < DELTA; }

	FString ToString() const { return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), R, G, B, A); }

	friend uint32 GetTypeHash(const FLinearColor& Color)
	{
		return HashCombine(HashCombine(GetTypeHash(Color.R), GetTypeHash(Color.G)), HashCombine(GetTypeHash(Color.B), GetTypeHash(Color.A)));
	}
};

inline FLinearColor operator*(float Scalar, const FLinearColor& Color) { return Color.operator*(Scalar); }

// 8-bit colour, stored in B, G, R, A order like the engine's; constructed in R, G, B, A order.
struct CORE_API FColor
{
	// Field order fixes the byte layout. On a little-endian machine the four bytes read as one
	// uint32 equal ToPackedARGB, so reordering them would change the meaning of raw copies.
	uint8 B = 0;
	uint8 G = 0;
	uint8 R = 0;
	uint8 A = 0;

	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
	static const FColor Yellow;
	static const FColor Cyan;
	static const FColor Magenta;
	static const FColor Orange;
	static const FColor Purple;
	static const FColor Turquoise;
	static const FColor Silver;
	static const FColor Emerald;

	constexpr FColor() = default;
	explicit constexpr FColor(EForceInit) {}
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	// From a packed 0xAARRGGBB value.
	explicit constexpr FColor(uint32 InColor)
		: B((uint8)(InColor & 0xff)), G((uint8)((InColor >> 8) & 0xff)), R((uint8)((InColor >> 16) & 0xff)), A((uint8)((InColor >> 24) & 0xff))
	{
	}

	// Each channel is widened before shifting, because a uint8 promotes to signed int and a large
	// alpha would run into the sign bit. R 0x12, G 0x34, B 0x56, A 0xFF gives 0xFF123456, which
	// the uint32 constructor unpacks again.
	uint32 ToPackedARGB() const { return ((uint32)A << 24) | ((uint32)R << 16) | ((uint32)G << 8) | (uint32)B; }
	uint32 ToPackedABGR() const { return ((uint32)A << 24) | ((uint32)B << 16) | ((uint32)G << 8) | (uint32)R; }
	// The channel named first lands in the top byte, so that same colour packs to 0x123456FF here.
	uint32 ToPackedRGBA() const { return ((uint32)R << 24) | ((uint32)G << 16) | ((uint32)B << 8) | (uint32)A; }
	uint32 ToPackedBGRA() const { return ((uint32)B << 24) | ((uint32)G << 16) | ((uint32)R << 8) | (uint32)A; }

	bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	bool operator!=(const FColor& C) const { return !(*this == C); }
	void operator+=(const FColor& C)
	{
		// Added as int32 so the sum can pass 255 before it is capped: 200 + 100 gives 255, where
		// uint8 would wrap to 44.
		R = (uint8)FMath::Min((int32)R + (int32)C.R, 255);
		G = (uint8)FMath::Min((int32)G + (int32)C.G, 255);
		B = (uint8)FMath::Min((int32)B + (int32)C.B, 255);
		A = (uint8)FMath::Min((int32)A + (int32)C.A, 255);
	}

	// Channels divided by 255 without sRGB decoding.
	FLinearColor ReinterpretAsLinear() const { return FLinearColor(R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f); }
	FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }

	// "RRGGBB" or "RRGGBBAA" (also "RGB" and "RGBA"), optionally after '#'; anything else gives transparent black.
	static FColor FromHex(const FString& HexString);
	// Writes eight digits with alpha last, a form FromHex accepts: (255, 128, 0, 255) gives
	// FF8000FF.
	FString ToHex() const { return FString::Printf(TEXT("%02X%02X%02X%02X"), (unsigned)R, (unsigned)G, (unsigned)B, (unsigned)A); }
	FString ToString() const { return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), (int)R, (int)G, (int)B, (int)A); }

	static FColor MakeRandomColor();
	static FColor MakeRedToGreenColorFromScalar(float Scalar);

	// The packed value holds all four channels, so different colours never share a hash.
	friend uint32 GetTypeHash(const FColor& Color) { return Color.ToPackedARGB(); }
};

inline FVector::FVector(const FLinearColor& InColor) : X(InColor.R), Y(InColor.G), Z(InColor.B) {}

// Moves Current by a fraction of the remaining gap, so steps shrink as it nears Target. With
// DeltaTime 0.1 and InterpSpeed 5, a channel heading from 0 to 1 reads 0.5, then 0.75.
inline FLinearColor FMath::CInterpTo(const FLinearColor& Current, const FLinearColor& Target, float DeltaTime, float InterpSpeed)
{
	// A speed of zero or less means jump to Target, not stand still.
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const float Distance = FLinearColor::Dist(Target, Current);
	// Snapping ends the approach exactly on Target; the shrinking steps alone might never reach
	// it.
	if (Distance < KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	// The clamp keeps a long frame from overshooting: a product of 1 or more lands on Target.
	const FLinearColor DeltaMove = (Target - Current) * Clamp<float>(DeltaTime * InterpSpeed, 0.0f, 1.0f);
	return Current + DeltaMove;
}
