#pragma once

#include "CoreMinimal.h"

class FHostFrame;
class FSlateDrawElement;
class FSlateWindowElementList;
struct FHostTextureMipChain;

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
};
