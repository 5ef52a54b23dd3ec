/*
 * Drives the objective card frame by frame: count consumed items, test the current step, run the
 * hold, move the card, then switch steps. SetPawn ties the widget to the pawn's needs component,
 * and both ways of counting end in HandleItemConsumed, whose total reaches the tests through a
 * fresh context. DoneTimer and bLeaving carry the phase from one frame to the next until ShowStep
 * resets them.
 */
#include "PellmoorDemoTutorialWidget.h"

#include "Components/Border.h"
#include "Components/TextBlock.h"
#include "Example/PellmoorNeedsExampleConsumable.h"
#include "GameFramework/Pawn.h"
#include "PellmoorDemoTourContext.h"
#include "PellmoorNeedsComponent.h"

#define LOCTEXT_NAMESPACE "PellmoorDemo"

namespace PellmoorDemoTutorialMotion
{
	/** Seconds a passed objective holds the card, from the frame it passed, before the card leaves. */
	constexpr float HoldSeconds = 1.6f;
	/** Units of AppearAlpha per second. */
	constexpr float SlideSpeed = 2.6f;
	/** How far off to the left the hidden card sits. */
	constexpr float SlideDistance = 520.f;
	/** Opacity over AppearAlpha: fully opaque before the card is fully in. */
	constexpr float FadeGain = 1.4f;
}

void UPellmoorDemoTutorialWidget::SetPawn(APawn* NewPawn)
{
	// Setting the same pawn again must keep ConsumablesUnderPawn: clearing it would lose an item
	// that went since the last frame.
	if (Pawn.Get() == NewPawn)
	{
		return;
	}
	Pawn = NewPawn;
	// These were noted under the old pawn; if kept, their destruction would count for the new one.
	ConsumablesUnderPawn.Reset();
	if (UPellmoorNeedsComponent* const Previous = CountedNeeds.Get())
	{
		Previous->OnItemConsumed.RemoveDynamic(this, &UPellmoorDemoTutorialWidget::HandleItemConsumed);
	}
	UPellmoorNeedsComponent* const Needs = NewPawn != nullptr ? NewPawn->FindComponentByClass<UPellmoorNeedsComponent>() : nullptr;
	CountedNeeds = Needs;
	if (Needs != nullptr)
	{
		Needs->OnItemConsumed.AddUniqueDynamic(this, &UPellmoorDemoTutorialWidget::HandleItemConsumed);
	}
}

void UPellmoorDemoTutorialWidget::HandleItemConsumed(FName)
{
	ItemsConsumed = ItemsConsumed < MAX_int32 ? ItemsConsumed + 1 : ItemsConsumed;
}

void UPellmoorDemoTutorialWidget::CountConsumablesGoneUnderPawn()
{
	for (const TWeakObjectPtr<APellmoorNeedsExampleConsumable>& Consumable : ConsumablesUnderPawn)
	{
		if (!Consumable.IsValid())
		{
			HandleItemConsumed(NAME_None);
		}
	}
	ConsumablesUnderPawn.Reset();
	const APawn* const CurrentPawn = Pawn.Get();
	// With authority the component's event already counts items, so noting overlaps here as well
	// could count one item twice.
	if (CurrentPawn == nullptr || CurrentPawn->HasAuthority())
	{
		return;
	}
	CurrentPawn->GetOverlappingActors(OverlapScratch, APellmoorNeedsExampleConsumable::StaticClass());
	for (AActor* const Actor : OverlapScratch)
	{
		ConsumablesUnderPawn.Add(Cast<APellmoorNeedsExampleConsumable>(Actor));
	}
	OverlapScratch.Reset();
}

void UPellmoorDemoTutorialWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	if (Card == nullptr || !Steps.IsValidIndex(CurrentIndex))
	{
		return;
	}
	const float DeltaTime = FMath::IsFinite(InDeltaTime) && InDeltaTime > 0.f ? InDeltaTime : 0.f;
	// Counting comes before the test so that an item gone since the last frame can pass the step
	// in this one.
	CountConsumablesGoneUnderPawn();
	TestCurrentStep();
	if (DoneTimer >= 0.f)
	{
		DoneTimer += DeltaTime;
		bLeaving = DoneTimer > PellmoorDemoTutorialMotion::HoldSeconds;
	}
	AnimateCard(DeltaTime);
	if (bLeaving && AppearAlpha <= 0.f)
	{
		// After the last step this index is out of range, which stops further ticks while the card
		// is hidden.
		ShowStep(CurrentIndex + 1);
	}
}

void UPellmoorDemoTutorialWidget::TestCurrentStep()
{
	if (DoneTimer >= 0.f)
	{
		return;
	}
	FPellmoorDemoTourContext Context;
	Context.Pawn = Pawn.Get();
	Context.ItemCounts = ItemCounts;
	Context.ItemsConsumed = ItemsConsumed;
	const FPellmoorDemoTourStep& Step = Steps[CurrentIndex];
	if (Context.Pawn == nullptr || !Step.Test || !Step.Test(Context))
	{
		return;
	}
	DoneTimer = 0.f;
	if (TitleText != nullptr)
	{
		TitleText->SetText(FText::Format(LOCTEXT("DoneFormat", "{0}   \u2713"), Step.Title));
	}
}

void UPellmoorDemoTutorialWidget::AnimateCard(float DeltaTime)
{
	using namespace PellmoorDemoTutorialMotion;
	// A full slide takes 1 / 2.6, about 0.38 seconds. At alpha 0.5 the card sits 520 * 0.25 = 130
	// units to the left with opacity 0.7; from about 0.71 it is opaque.
	AppearAlpha = FMath::FInterpConstantTo(AppearAlpha, bLeaving ? 0.f : 1.f, DeltaTime, SlideSpeed);
	const float Hidden = 1.f - AppearAlpha;
	Card->SetRenderTranslation(FVector2D(-SlideDistance * Hidden * Hidden, 0.f));
	Card->SetRenderOpacity(FMath::Clamp(AppearAlpha * FadeGain, 0.f, 1.f));
}

#undef LOCTEXT_NAMESPACE
