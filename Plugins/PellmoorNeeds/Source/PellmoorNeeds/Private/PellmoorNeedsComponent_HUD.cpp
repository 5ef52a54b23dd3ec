/*
 * Keeps one HUD widget for the local player who controls the owner. UpdateHUD brings the widget in
 * line with the current controller and the HUD feature, and can be repeated freely because it
 * creates a widget only when none exists. HUDPlayerController remembers whom the widget was made
 * for, so a change of controller replaces it.
 */
#include "PellmoorNeedsComponent.h"

#include "Blueprint/UserWidget.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "PellmoorNeedsSettings.h"
#include "Widgets/PellmoorNeedsWidget.h"

namespace PellmoorNeedsHUD
{
	/** A class a HUD can be made of: a user widget class that is neither abstract nor deprecated. */
	bool IsUsableHUDClass(const UClass* Class)
	{
		return Class && Class->IsChildOf(UUserWidget::StaticClass()) && !Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Deprecated | CLASS_NewerVersionExists);
	}

	ESlateVisibility VisibilityFor(bool bVisible)
	{
		// SelfHitTestInvisible draws the HUD without the root widget catching the mouse, while its
		// children still can.
		return bVisible ? ESlateVisibility::SelfHitTestInvisible : ESlateVisibility::Collapsed;
	}
}

APlayerController* UPellmoorNeedsComponent::GetLocalPlayerController() const
{
	AActor* const Owner = GetOwner();
	APlayerController* Controller = Cast<APlayerController>(Owner);
	if (!Controller)
	{
		const APawn* const Pawn = Cast<APawn>(Owner);
		Controller = Pawn ? Cast<APlayerController>(Pawn->GetController()) : nullptr;
	}
	// A controller without a local player is refused, because the widget is put on that player's
	// screen.
	return Controller && Controller->IsLocalController() && Controller->GetLocalPlayer() ? Controller : nullptr;
}

void UPellmoorNeedsComponent::SetHUDVisible(bool bVisible)
{
	// Remembered even without a widget, so a HUD created later starts with the visibility last
	// asked for.
	bHUDVisible = bVisible;
	if (HUDWidget)
	{
		HUDWidget->SetVisibility(PellmoorNeedsHUD::VisibilityFor(bHUDVisible));
	}
}

void UPellmoorNeedsComponent::SetHUDWidgetClass(TSubclassOf<UUserWidget> NewClass)
{
	HUDWidgetClass = NewClass;
	APlayerController* const Controller = HUDPlayerController.Get();
	RemoveHUD();
	// Does nothing without a controller; the new class is then used when UpdateHUD creates the
	// HUD.
	CreateHUD(Controller);
}

// Takes the component's class, then the one from the settings, which is loaded synchronously, and
// falls back to the built-in widget, so the result is never null.
UClass* UPellmoorNeedsComponent::ChooseHUDClass() const
{
	if (PellmoorNeedsHUD::IsUsableHUDClass(HUDWidgetClass.Get()))
	{
		return HUDWidgetClass.Get();
	}
	const FSoftClassPath& SettingsClass = UPellmoorNeedsSettings::Get()->HUDWidgetClass;
	if (!SettingsClass.IsNull())
	{
		UClass* const Loaded = StaticLoadClass(UUserWidget::StaticClass(), nullptr, *SettingsClass.ToString());
		if (PellmoorNeedsHUD::IsUsableHUDClass(Loaded))
		{
			return Loaded;
		}
	}
	return UPellmoorNeedsWidget::StaticClass();
}

void UPellmoorNeedsComponent::CreateHUD(APlayerController* PlayerController)
{
	if (!bCreateHUD || !ActiveFeatures.bHUD || HUDWidget || !PlayerController)
	{
		return;
	}
	HUDWidget = CreateWidget<UUserWidget>(PlayerController, ChooseHUDClass());
	if (!HUDWidget)
	{
		return;
	}
	if (UPellmoorNeedsWidget* const NeedsWidget = Cast<UPellmoorNeedsWidget>(HUDWidget))
	{
		NeedsWidget->SetNeedsComponent(this);
	}
	HUDWidget->SetVisibility(PellmoorNeedsHUD::VisibilityFor(bHUDVisible));
	HUDWidget->AddToPlayerScreen(HUDZOrder);
}

void UPellmoorNeedsComponent::RemoveHUD()
{
	if (HUDWidget)
	{
		HUDWidget->RemoveFromParent();
		HUDWidget = nullptr;
	}
}

void UPellmoorNeedsComponent::UpdateHUD()
{
	// IsExplicitlyNull is false for a pointer whose controller was destroyed, so that case still
	// reaches the cleanup below.
	if (bOnDedicatedServer && !HUDWidget && HUDPlayerController.IsExplicitlyNull())
	{
		return;
	}
	APlayerController* const Controller = GetLocalPlayerController();
	if (!Controller)
	{
		// No local player any more (the controller unpossessed or destroyed): the HUD goes with it.
		RemoveHUD();
		HUDPlayerController.Reset();
		return;
	}
	if (Controller != HUDPlayerController.Get())
	{
		RemoveHUD();
		HUDPlayerController = Controller;
	}
	else if (HUDWidget && !HUDWidget->IsInViewport() && !HUDWidget->GetParent())
	{
		// Puts back a widget that was taken off the screen from outside, but leaves one alone that
		// sits inside another widget.
		HUDWidget->AddToPlayerScreen(HUDZOrder);
	}
	if (!ActiveFeatures.bHUD)
	{
		if (HUDWidget)
		{
			RemoveHUD();
			HUDPlayerController.Reset();
		}
		return;
	}
	if (!HUDWidget)
	{
		CreateHUD(Controller);
	}
}
