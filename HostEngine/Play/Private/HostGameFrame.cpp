/*
 * Draws a world into a frame of the caller's size, with the viewport's UI on top. SizeViewport
 * belongs before the tick whose UI is to be drawn.
 */
#include "HostGameFrame.h"

#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "HostFrame.h"

namespace
{
	const FColor Background(38, 44, 52, 255);
}

void FHostGameFrame::SizeViewport(const UWorld& World, const FHostFrame& Frame)
{
	if (UGameViewportClient* const Viewport = World.GetGameViewport())
	{
		Viewport->HostSetViewportSize(Frame.GetWidth(), Frame.GetHeight());
	}
}

void FHostGameFrame::Draw(const UWorld& World, FHostFrame& Frame)
{
	const UGameInstance* const GameInstance = World.GetGameInstance();
	FHostWorldView View;
	if (GameInstance != nullptr && FHostWorldView::FromPlayer(GameInstance->GetFirstLocalPlayerController(&World), View))
	{
		WorldRenderer.Draw(World, View, Frame);
	}
	else
	{
		// Without a view the world renderer does not run, so a reused frame would keep its old
		// picture under the UI.
		Frame.Clear(Background);
	}
	if (const UGameViewportClient* const Viewport = World.GetGameViewport())
	{
		Renderer.DrawElements(Viewport->HostGetElementList(), Frame);
	}
}
