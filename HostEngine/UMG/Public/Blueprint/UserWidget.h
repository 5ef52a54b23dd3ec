#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "UserWidget.generated.h"

class APlayerController;
class ULocalPlayer;
class UWidgetTree;
struct FGeometry;

// A widget made of other widgets, held in its widget tree: the base of widgets that game code and the designer build.
// CreateWidget makes and initialises one; its Slate widget is its root's, wrapped in a widget that ticks it.
UCLASS(Abstract, EditInlineNew, BlueprintType, Blueprintable)
class UMG_API UUserWidget : public UWidget
{
	GENERATED_BODY()

public:
	UUserWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The first call gives the widget its (empty) widget tree and runs NativeOnInitialized, and returns true; later
	// calls do nothing and return false.
	virtual bool Initialize();

	// Called once per widget object from Initialize.
	virtual void NativeOnInitialized();

	// Called each time the widget gets a new Slate widget (it is put on screen or into a parent), after the tree built.
	virtual void NativeConstruct();

	// Called when the Slate widget that Construct came with is dropped.
	virtual void NativeDestruct();

	// Called once per frame while the widget is painted, before its content paints.
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime);

	// The player controller given to CreateWidget, or the owning widget's player.
	virtual APlayerController* GetOwningPlayer() const override;

	UFUNCTION(BlueprintCallable, Category = "Player")
	void SetOwningPlayer(APlayerController* LocalPlayerController);

	// The local player of the owning player controller; null without one.
	ULocalPlayer* GetOwningLocalPlayer() const;

	UWidget* GetRootWidget() const;

	// ---- The screen

	// Puts the widget over the whole game viewport at ZOrder (higher draws above).
	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	void AddToViewport(int32 ZOrder = 0);

	// Puts the widget on its owning local player's part of the screen at ZOrder; false without a local player or a
	// viewport, or while the widget is already on a screen or in a panel.
	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	bool AddToPlayerScreen(int32 ZOrder = 0);

	// Takes the widget off the screen, or out of its panel.
	virtual void RemoveFromParent() override;

	// Whether the widget is on a screen (the whole viewport or a player's part).
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "User Interface|Viewport")
	bool IsInViewport() const;

	virtual void ReleaseSlateResources(bool bReleaseChildren) override;
	virtual UWorld* GetWorld() const override;

	// ---- Creation (use CreateWidget)

	// Null for a null or abstract class or one that is not a user widget. The controller must be a local one.
	static UUserWidget* CreateWidgetInstance(APlayerController& OwnerPC, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);
	// A child of OwningWidget: in its widget tree when it is in one, with its owning player.
	static UUserWidget* CreateWidgetInstance(UWidget& OwningWidget, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);
	static UUserWidget* CreateWidgetInstance(UWidgetTree& OwningWidgetTree, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);

	UPROPERTY(Transient, DuplicateTransient)
	UWidgetTree* WidgetTree = nullptr;

protected:
	// The root's Slate widget (an empty spacer for an empty tree); initialises the widget first if nothing did.
	virtual TSharedRef<SWidget> RebuildWidget() override;
	virtual void OnWidgetRebuilt() override;

private:
	// Adds the widget for Player, or over the whole viewport when Player is null.
	bool AddToScreen(ULocalPlayer* Player, int32 ZOrder);

	static UUserWidget* CreateInstanceInternal(UObject* Outer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName, APlayerController* OwningPlayer);

	TWeakObjectPtr<APlayerController> OwningPlayerController;
	// The Slate widget the viewport holds while the widget is on a screen, and the player it is shown for.
	TWeakPtr<SWidget> FullScreenWidget;
	TWeakObjectPtr<ULocalPlayer> ScreenPlayer;
	bool bOnPlayerScreen = false;
	bool bInitialized = false;
};

// A new user widget of UserWidgetClass owned by a player controller, a widget or a widget tree; null for a null owner
// or a class that cannot be created.
template <typename WidgetT = UUserWidget, typename OwnerT = UObject>
WidgetT* CreateWidget(OwnerT* OwningObject, TSubclassOf<UUserWidget> UserWidgetClass = WidgetT::StaticClass(), FName WidgetName = NAME_None)
{
	static_assert(std::is_base_of<UUserWidget, WidgetT>::value, "CreateWidget makes user widgets; other widgets come from UWidgetTree::ConstructWidget");
	if (!OwningObject)
	{
		return nullptr;
	}
	return Cast<WidgetT>(UUserWidget::CreateWidgetInstance(*OwningObject, UserWidgetClass, WidgetName));
}
