#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Components/Widget.h"
#include "UMGProbeWidgets.generated.h"

// A leaf widget whose Slate widget paints one white box and records the opacity it was painted with.
UCLASS()
class UUMGProbeLeaf : public UWidget
{
	GENERATED_BODY()

public:
	float LastPaintOpacity() const;
	int32 RebuildCount = 0;

protected:
	virtual TSharedRef<SWidget> RebuildWidget() override;
};

// A user widget that counts its lifecycle calls and, when asked, fills an empty tree with a probe leaf on rebuild.
UCLASS()
class UUMGProbeUserWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	virtual void NativeOnInitialized() override { ++InitializedCount; }
	virtual void NativeConstruct() override { ++ConstructCount; }
	virtual void NativeDestruct() override { ++DestructCount; }
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

	int32 InitializedCount = 0;
	int32 ConstructCount = 0;
	int32 DestructCount = 0;
	int32 TickCount = 0;
	float LastTickDelta = 0.0f;
	bool bBuildLeaf = false;

protected:
	virtual TSharedRef<SWidget> RebuildWidget() override;
};

UCLASS(Abstract)
class UUMGProbeAbstractWidget : public UUserWidget
{
	GENERATED_BODY()
};
