/*
 * Draws the session's world from the local player's camera into a frame of the viewport's size,
 * then paints the viewport's UI elements over it.
 */
#include "HostDemoFrameRenderer.h"

#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "HostDemoSession.h"
#include "HostFrame.h"

bool FHostDemoFrameRenderer::Render(const FHostDemoSession& Session, FHostFrame& Frame)
{
	const UWorld* World = Session.GetLocalWorld();
	const UGameViewportClient* Viewport = Session.GetViewport();
	FHostWorldView View;
	if (World == nullptr || Viewport == nullptr || !FHostWorldView::FromPlayer(Session.GetLocalController(), View))
	{
		return false;
	}
	FVector2D Size;
	Viewport->GetViewportSize(Size);
	// The frame follows the viewport, compared in whole pixels: one already at 1280 by 720 is kept
	// as it is.
	if (Frame.GetWidth() != static_cast<int32>(Size.X) || Frame.GetHeight() != static_cast<int32>(Size.Y))
	{
		Frame.Resize(static_cast<int32>(Size.X), static_cast<int32>(Size.Y));
	}
	WorldRenderer.Draw(*World, View, Frame);
	UIRenderer.DrawElements(Viewport->HostGetElementList(), Frame);
	return true;
}
