#pragma once

#include "CoreMinimal.h"

class FHostFrame;
class FSlateDrawElement;
class FSlateWindowElementList;
struct FHostTextureMipChain;

namespace HostSlateRenderer
{
	// Where one column (or row) of pixels samples a mip level: the two nearest texels with clamp addressing, and
	// the weight of the second.
	struct FTap
	{
		int32 First = 0;
		int32 Second = 0;
		float Weight = 0.0f;
	};
}

// Host-only: a software renderer for a window's draw elements. It draws layers in order (by layer id, then in the
// order the elements were made), boxes with their brushes (textured with trilinear sampling over the mip chain and
// clamp addressing, nine-sliced for DrawAs Box, white without a resource) and text through the font service, with
// the colour pipeline described in HostEngine/README.md. Elements are not clipped, except by the frame's edges.
// Drawing a frame no larger than an earlier one allocates nothing.
class HOSTSLATERENDERER_API FHostSlateRenderer
{
public:
	void DrawElements(const FSlateWindowElementList& Elements, FHostFrame& Frame);

private:
	void DrawBox(const FSlateDrawElement& Element, FHostFrame& Frame) const;
	void DrawText(const FSlateDrawElement& Element, FHostFrame& Frame) const;

	// Fills the pixels whose centres lie in [X0, X1) × [Y0, Y1), mapping the box onto [U0, U1] × [V0, V1] of the
	// texture (or drawing the tint alone when Chain is null).
	void DrawQuad(FHostFrame& Frame, const FHostTextureMipChain* Chain, const FLinearColor& Tint, float X0, float Y0, float X1, float Y1, float U0, float V0, float U1, float V1) const;

	TArray<uint64> Order;
	// Per-column texel taps of the box being drawn, for its one or two mip levels.
	mutable TArray<HostSlateRenderer::FTap> ColumnTaps[2];
};
