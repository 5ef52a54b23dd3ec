/*
 * Stacks widgets over the viewport and paints them on each tick. Layers stays sorted by ZOrder,
 * lowest first, so HostTickAndPaint can walk it in order and let later widgets cover earlier ones.
 * A layer takes the whole viewport or one player's share of it, and GetLayerArea works that out
 * anew for each paint, so changes in size or player count show at once.
 */
#include "Engine/GameViewportClient.h"
#include "Math/Box2D.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Layout/Geometry.h"
#include "Types/PaintArgs.h"
#include "Widgets/SWidget.h"

namespace GameViewport
{
	// The part of the viewport (corners as fractions of its size) of player Index out of Count.
	FBox2D SplitArea(int32 Index, int32 Count)
	{
		if (Count <= 1)
		{
			return FBox2D(FVector2D(0.0f, 0.0f), FVector2D(1.0f, 1.0f));
		}
		if (Count == 2)
		{
			// Two players share the height: index 1 gets the lower half, from (0, 0.5) to (1, 1).
			return FBox2D(FVector2D(0.0f, Index * 0.5f), FVector2D(1.0f, Index * 0.5f + 0.5f));
		}
		// From three players on, quarters are filled row by row: index 2 starts at (0, 0.5), and
		// with three players the lower right quarter stays free.
		const FVector2D Corner((Index % 2) * 0.5f, (Index / 2) * 0.5f);
		return FBox2D(Corner, Corner + FVector2D(0.5f, 0.5f));
	}
}

UGameViewportClient::UGameViewportClient(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGameViewportClient::Init(UGameInstance* OwningGameInstance)
{
	GameInstance = OwningGameInstance;
}

void UGameViewportClient::AddViewportWidgetContent(TSharedRef<SWidget> ViewportContent, const int32 ZOrder)
{
	// The false flag, not the null player, marks a layer for the whole viewport; a player's layer
	// can also come to have no player.
	AddLayer(nullptr, false, ViewportContent, ZOrder);
}

void UGameViewportClient::RemoveViewportWidgetContent(TSharedRef<SWidget> ViewportContent)
{
	RemoveLayer(nullptr, false, ViewportContent);
}

void UGameViewportClient::AddViewportWidgetForPlayer(ULocalPlayer* Player, TSharedRef<SWidget> ViewportContent, const int32 ZOrder)
{
	if (Player)
	{
		AddLayer(Player, true, ViewportContent, ZOrder);
	}
}

void UGameViewportClient::RemoveViewportWidgetForPlayer(ULocalPlayer* Player, TSharedRef<SWidget> ViewportContent)
{
	RemoveLayer(Player, true, ViewportContent);
}

void UGameViewportClient::RemoveAllViewportWidgets()
{
	// Emptied through a local, so a widget whose end touches the viewport finds it already empty.
	const TArray<FViewportLayer> Dropped = MoveTemp(Layers);
	Layers.Reset();
}

bool UGameViewportClient::HasViewportWidget(const SWidget& Widget) const
{
	for (const FViewportLayer& Layer : Layers)
	{
		if (&Layer.Widget.Get() == &Widget)
		{
			return true;
		}
	}
	return false;
}

void UGameViewportClient::GetViewportSize(FVector2D& OutViewportSize) const
{
	OutViewportSize = FVector2D((float)ViewportSize.X, (float)ViewportSize.Y);
}

float UGameViewportClient::GetDPIScale() const
{
	// The shorter side decides: 1280x720 gives about 0.67.
	return (float)FMath::Min(ViewportSize.X, ViewportSize.Y) / 1080.0f;
}

UWorld* UGameViewportClient::GetWorld() const
{
	const UGameInstance* const Owner = GameInstance.Get();
	return Owner ? Owner->GetWorld() : nullptr;
}

void UGameViewportClient::HostSetViewportSize(int32 Width, int32 Height)
{
	// At least one pixel each way keeps the scale above zero, which HostTickAndPaint divides by.
	ViewportSize = FIntPoint(FMath::Max(Width, 1), FMath::Max(Height, 1));
}

void UGameViewportClient::HostTickAndPaint(float RealDeltaSeconds)
{
	// A negative or non-finite step counts as zero, so CurrentTime neither runs backwards nor
	// turns into NaN for good.
	const float DeltaSeconds = FMath::IsFinite(RealDeltaSeconds) ? FMath::Max(RealDeltaSeconds, 0.0f) : 0.0f;
	CurrentTime += DeltaSeconds;
	ElementList.ResetElementList();
	const float Scale = GetDPIScale();
	int32 LayerId = 0;
	// Goes by index and rereads the count, because a widget may add or remove layers while it
	// paints.
	for (int32 Index = 0; Index < Layers.Num(); ++Index)
	{
		FVector2D Origin;
		FVector2D Size;
		if (!GetLayerArea(Layers[Index], Origin, Size))
		{
			continue;
		}
		// Held here, so a widget that leaves the viewport while it paints lives to the end of its paint.
		const TSharedRef<SWidget> Widget = Layers[Index].Widget;
		// Slate computes desired sizes in the prepass, and painting arranges children by them, so
		// it has to come first.
		Widget->SlatePrepass(Scale);
		// The root size is in unscaled units: a 3840x2160 viewport has scale 2 and a root of
		// 1920x1080.
		const FGeometry Root = FGeometry::MakeRoot(Size / Scale, FSlateLayoutTransform(Scale, Origin));
		const FPaintArgs Args(nullptr, CurrentTime, DeltaSeconds);
		// Paint returns the highest layer it used, so the next widget starts one above it.
		LayerId = Widget->Paint(Args, Root, Root.GetLayoutBoundingRect(), ElementList, LayerId, FWidgetStyle(), true) + 1;
	}
}

void UGameViewportClient::AddLayer(ULocalPlayer* Player, bool bForPlayer, const TSharedRef<SWidget>& Widget, int32 ZOrder)
{
	int32 InsertAt = Layers.Num();
	// Searching from the end puts a widget after others of equal ZOrder: adding 5 to 0, 5, 10
	// gives index 2, above the older 5.
	while (InsertAt > 0 && Layers[InsertAt - 1].ZOrder > ZOrder)
	{
		--InsertAt;
	}
	Layers.Insert(FViewportLayer(Player, bForPlayer, Widget, ZOrder), InsertAt);
}

void UGameViewportClient::RemoveLayer(ULocalPlayer* Player, bool bForPlayer, const TSharedRef<SWidget>& Widget)
{
	for (int32 Index = 0; Index < Layers.Num(); ++Index)
	{
		const FViewportLayer& Layer = Layers[Index];
		// Only the first match goes, so a widget added twice needs two removals. The same widget
		// added in the other way, for a player or for the whole viewport, is left alone.
		if (Layer.Widget == Widget && Layer.bForPlayer == bForPlayer && (!bForPlayer || Layer.Player.Get() == Player))
		{
			// Moved out first: the widget may go with its layer and call back into the viewport.
			const TSharedRef<SWidget> Removed = Layer.Widget;
			Layers.RemoveAt(Index);
			return;
		}
	}
}

bool UGameViewportClient::GetLayerArea(const FViewportLayer& Layer, FVector2D& OutOrigin, FVector2D& OutSize) const
{
	const FVector2D Full((float)ViewportSize.X, (float)ViewportSize.Y);
	FBox2D Area(FVector2D(0.0f, 0.0f), FVector2D(1.0f, 1.0f));
	if (Layer.bForPlayer)
	{
		const ULocalPlayer* const Player = Layer.Player.Get();
		const UGameInstance* const Owner = GameInstance.Get();
		// A layer whose player is not among the local players has no area; it is skipped in
		// painting but stays in Layers.
		const int32 PlayerIndex = Player && Owner ? Owner->GetLocalPlayers().IndexOfByKey(Player) : INDEX_NONE;
		if (PlayerIndex == INDEX_NONE)
		{
			return false;
		}
		Area = GameViewport::SplitArea(PlayerIndex, Owner->GetNumLocalPlayers());
	}
	// Player 1 of 2 at 1920x1080 gets origin (0, 540) and size (1920, 540).
	OutOrigin = Area.Min * Full;
	OutSize = (Area.Max - Area.Min) * Full;
	return true;
}
