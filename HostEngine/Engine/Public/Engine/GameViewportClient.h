#pragma once

#include "CoreMinimal.h"
#include "Rendering/DrawElements.h"
#include "Templates/SharedPointer.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "GameViewportClient.generated.h"

class SWidget;
class UGameInstance;
class ULocalPlayer;

/**
 * The game's viewport on a machine with local players: widgets over the whole viewport and, for each local player,
 * a layer over that player's part of the screen (the whole viewport for one player, halves for two, quarters for
 * three or four). Widgets are painted by Z-order, equal Z-orders in the order they were added, each one above the
 * ones before. Holding a widget here keeps it (and so its user widget) alive.
 *
 * Host-only: there is no window. The frame loop calls HostTickAndPaint after the world's tick with the real frame
 * time; it lays the widgets out and paints them into the viewport's element list, which a renderer can draw.
 */
UCLASS(Transient)
class ENGINE_API UGameViewportClient : public UObject
{
	GENERATED_BODY()

public:
	UGameViewportClient(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Init(UGameInstance* OwningGameInstance);

	// A widget over the whole viewport.
	void AddViewportWidgetContent(TSharedRef<SWidget> ViewportContent, const int32 ZOrder = 0);
	void RemoveViewportWidgetContent(TSharedRef<SWidget> ViewportContent);

	// A widget over Player's part of the screen; nothing for a null player.
	void AddViewportWidgetForPlayer(ULocalPlayer* Player, TSharedRef<SWidget> ViewportContent, const int32 ZOrder);
	void RemoveViewportWidgetForPlayer(ULocalPlayer* Player, TSharedRef<SWidget> ViewportContent);

	// Drops every widget, as the engine does when the game ends or the map changes.
	void RemoveAllViewportWidgets();

	// Whether the viewport holds Widget, over the whole viewport or for a player.
	bool HasViewportWidget(const SWidget& Widget) const;

	void GetViewportSize(FVector2D& OutViewportSize) const;

	// Slate units to pixels: the viewport's shorter side over 1080 (the engine's default DPI curve is linear there).
	float GetDPIScale() const;

	virtual UWorld* GetWorld() const override;

	// ---- Host-only

	// Pixels; 1920 x 1080 until set. Sizes below 1 are taken as 1.
	void HostSetViewportSize(int32 Width, int32 Height);

	// One UI frame: every widget ticks (from its paint) with RealDeltaSeconds, is laid out and painted into the
	// element list, which is emptied first and keeps its storage.
	void HostTickAndPaint(float RealDeltaSeconds);

	const FSlateWindowElementList& HostGetElementList() const { return ElementList; }

private:
	struct FViewportLayer
	{
		FViewportLayer(ULocalPlayer* InPlayer, bool bInForPlayer, const TSharedRef<SWidget>& InWidget, int32 InZOrder)
			: Player(InPlayer), bForPlayer(bInForPlayer), Widget(InWidget), ZOrder(InZOrder)
		{
		}

		TWeakObjectPtr<ULocalPlayer> Player;
		bool bForPlayer;
		TSharedRef<SWidget> Widget;
		int32 ZOrder;
	};

	void AddLayer(ULocalPlayer* Player, bool bForPlayer, const TSharedRef<SWidget>& Widget, int32 ZOrder);
	void RemoveLayer(ULocalPlayer* Player, bool bForPlayer, const TSharedRef<SWidget>& Widget);

	// Top-left corner and size, in pixels, of the part of the screen Layer covers; false for a player that left.
	bool GetLayerArea(const FViewportLayer& Layer, FVector2D& OutOrigin, FVector2D& OutSize) const;

	TWeakObjectPtr<UGameInstance> GameInstance;
	// Kept sorted by Z-order; a new layer goes after those of the same Z-order.
	TArray<FViewportLayer> Layers;
	FSlateWindowElementList ElementList;
	FIntPoint ViewportSize = FIntPoint(1920, 1080);
	double CurrentTime = 0.0;
};
