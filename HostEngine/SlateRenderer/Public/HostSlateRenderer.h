#pragma once

#include "CoreMinimal.h"
#include "Templates/UniquePtr.h"

class FHostFrame;
class FSlateDrawElement;
class FSlateWindowElementList;
struct FHostTextureMipChain;
struct FHostSlateRendererState;

// Host-only: a software renderer for a window's draw elements. It draws layers in order (by layer id, then in the
// order the elements were made), boxes with their brushes (textured with trilinear sampling over the mip chain and
// clamp addressing, nine-sliced for DrawAs Box, white without a resource) and text through the font service, with
// the colour pipeline described in HostEngine/README.md. Elements are not clipped, except by the frame's edges.
// The frame is painted in bands of rows shared by a few threads (the caller's and workers made at the first frame);
// every pixel comes out the same whatever the number of threads. Drawing a frame no larger than an earlier one
// allocates nothing.
class HOSTSLATERENDERER_API FHostSlateRenderer
{
public:
	// ThreadCount counts the calling thread (1 paints on the caller alone); 0 or less takes DefaultThreadCount().
	explicit FHostSlateRenderer(int32 ThreadCount = 0);
	~FHostSlateRenderer();

	FHostSlateRenderer(const FHostSlateRenderer&) = delete;
	FHostSlateRenderer& operator=(const FHostSlateRenderer&) = delete;

	// The hardware threads, at most 4: the UI shares the machine with the game and the world view.
	static int32 DefaultThreadCount();

	int32 GetThreadCount() const;

	void DrawElements(const FSlateWindowElementList& Elements, FHostFrame& Frame);

private:
	void AddBox(const FSlateDrawElement& Element, const FHostFrame& Frame);
	void AddText(const FSlateDrawElement& Element, const FHostFrame& Frame);

	// Adds the pixels whose centres lie in [X0, X1) × [Y0, Y1), mapping the box onto [U0, U1] × [V0, V1] of the
	// texture (or drawing the tint alone when Chain is null).
	void AddQuad(const FHostFrame& Frame, const FHostTextureMipChain* Chain, const FLinearColor& Tint, float X0, float Y0, float X1, float Y1, float U0, float V0, float U1, float V1);

	TUniquePtr<FHostSlateRendererState> State;
};
