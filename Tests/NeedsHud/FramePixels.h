#pragma once

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "HostFrame.h"

// Reading the pixels of a frame drawn by the host renderer.

// How the renderer shows an opaque linear colour: encoded with its display gamma of 2.2.
inline FColor Shown(const FLinearColor& Color)
{
	auto Encode = [](float Linear) { return (uint8)FMath::RoundToInt(FMath::Pow(FMath::Clamp(Linear, 0.0f, 1.0f), 1.0f / 2.2f) * 255.0f); };
	return FColor(Encode(Color.R), Encode(Color.G), Encode(Color.B), 255);
}

// Whether two colours are within Tolerance on every channel.
inline ::testing::AssertionResult Near(const FColor& Actual, const FColor& Expected, int32 Tolerance)
{
	const bool bNear = FMath::Abs(Actual.R - Expected.R) <= Tolerance && FMath::Abs(Actual.G - Expected.G) <= Tolerance && FMath::Abs(Actual.B - Expected.B) <= Tolerance;
	if (bNear)
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "(" << (int)Actual.R << ", " << (int)Actual.G << ", " << (int)Actual.B << ") is not near (" << (int)Expected.R << ", " << (int)Expected.G << ", " << (int)Expected.B << ")";
}

// Pixels in [X0, X1) x [Y0, Y1) brighter than Threshold on every channel.
inline int32 BrightPixels(const FHostFrame& Frame, int32 X0, int32 Y0, int32 X1, int32 Y1, int32 Threshold)
{
	int32 Count = 0;
	for (int32 Y = Y0; Y < Y1; ++Y)
	{
		for (int32 X = X0; X < X1; ++X)
		{
			const FColor Pixel = Frame.GetPixel(X, Y);
			Count += Pixel.R > Threshold && Pixel.G > Threshold && Pixel.B > Threshold ? 1 : 0;
		}
	}
	return Count;
}

// The columns [first, last] of [X0, X1) x [Y0, Y1) holding a pixel brighter than Threshold; (-1, -1) for none.
inline FIntPoint BrightColumns(const FHostFrame& Frame, int32 X0, int32 Y0, int32 X1, int32 Y1, int32 Threshold)
{
	FIntPoint Columns(-1, -1);
	for (int32 X = X0; X < X1; ++X)
	{
		if (BrightPixels(Frame, X, Y0, X + 1, Y1, Threshold) > 0)
		{
			Columns.X = Columns.X < 0 ? X : Columns.X;
			Columns.Y = X;
		}
	}
	return Columns;
}
