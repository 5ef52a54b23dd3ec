/*
 * Builds the card and the controls panel once, when the widget is initialized, and fills them
 * later from a tour. BuildLayout leaves the texts empty and keeps pointers to the blocks that
 * change; SetTour copies the steps, rebuilds the control lines and calls ShowStep, which also
 * serves the tick when a card has left. Without a widget tree those pointers stay null, so the
 * code that fills them checks first.
 */
#include "PellmoorDemoTutorialWidget.h"

#include "Blueprint/WidgetTree.h"
#include "Components/Border.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/SizeBox.h"
#include "Components/TextBlock.h"
#include "Components/VerticalBox.h"
#include "Components/VerticalBoxSlot.h"
#include "PellmoorDemoTour.h"
#include "Styling/CoreStyle.h"

#define LOCTEXT_NAMESPACE "PellmoorDemo"

namespace PellmoorDemoTutorialLayout
{
	const FLinearColor Accent(1.f, 0.6f, 0.22f, 1.f);
	const FLinearColor TitleColor(0.95f, 0.93f, 0.88f, 1.f);
	const FLinearColor BodyColor(0.72f, 0.72f, 0.7f, 1.f);
	const FLinearColor ControlColor(0.88f, 0.87f, 0.84f, 1.f);
	const FLinearColor CardColor(0.04f, 0.045f, 0.05f, 0.82f);
	const FLinearColor ControlsPanelColor(0.04f, 0.045f, 0.05f, 0.55f);
}

void UPellmoorDemoTutorialWidget::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	BuildLayout();
}

void UPellmoorDemoTutorialWidget::BuildLayout()
{
	using namespace PellmoorDemoTutorialLayout;
	if (WidgetTree == nullptr)
	{
		return;
	}
	UCanvasPanel* const Root = WidgetTree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
	WidgetTree->RootWidget = Root;

	Card = WidgetTree->ConstructWidget<UBorder>(UBorder::StaticClass(), TEXT("ObjectiveCard"));
	Card->SetBrushColor(CardColor);
	Card->SetPadding(FMargin(18.f, 14.f, 20.f, 16.f));
	// ShowStep resets AppearAlpha but does not touch the card's rendering, so this keeps the card
	// unseen until AnimateCard first runs.
	Card->SetRenderOpacity(0.f);
	if (UCanvasPanelSlot* const CardSlot = Root->AddChildToCanvas(Card))
	{
		CardSlot->SetAnchors(FAnchors(0.f, 0.f, 0.f, 0.f));
		CardSlot->SetPosition(FVector2D(36.f, 36.f));
		CardSlot->SetSize(FVector2D(430.f, 10.f));
		// The content decides the card's extent: the 400 wide size box plus 18 and 20 of padding
		// gives 438, and the height follows the wrapped text.
		CardSlot->SetAutoSize(true);
	}

	USizeBox* const SizeBox = WidgetTree->ConstructWidget<USizeBox>(USizeBox::StaticClass());
	// The fixed width gives the wrapping text blocks a line length; in an auto-sized card they
	// would otherwise have none to wrap at.
	SizeBox->SetWidthOverride(400.f);
	Card->SetContent(SizeBox);

	UVerticalBox* const Column = WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass());
	SizeBox->SetContent(Column);
	StepText = MakeText(WidgetTree, FText::GetEmpty(), 11, Accent, true);
	Column->AddChildToVerticalBox(StepText);
	TitleText = MakeText(WidgetTree, FText::GetEmpty(), 19, TitleColor, true);
	if (UVerticalBoxSlot* const TitleSlot = Column->AddChildToVerticalBox(TitleText))
	{
		TitleSlot->SetPadding(FMargin(0.f, 2.f, 0.f, 4.f));
	}
	BodyText = MakeText(WidgetTree, FText::GetEmpty(), 13, BodyColor, false);
	Column->AddChildToVerticalBox(BodyText);

	UBorder* const ControlsPanel = WidgetTree->ConstructWidget<UBorder>(UBorder::StaticClass(), TEXT("ControlsPanel"));
	ControlsPanel->SetBrushColor(ControlsPanelColor);
	ControlsPanel->SetPadding(FMargin(14.f, 10.f, 14.f, 10.f));
	if (UCanvasPanelSlot* const PanelSlot = Root->AddChildToCanvas(ControlsPanel))
	{
		PanelSlot->SetAnchors(FAnchors(1.f, 0.f, 1.f, 0.f));
		// Anchor and alignment both name the top right corner, so the offset of -28 is measured
		// from the panel's right edge and the panel grows leftwards with longer lines.
		PanelSlot->SetAlignment(FVector2D(1.f, 0.f));
		PanelSlot->SetPosition(FVector2D(-28.f, 28.f));
		PanelSlot->SetAutoSize(true);
	}
	ControlLines = WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass());
	ControlsPanel->SetContent(ControlLines);

	// The widget and its children are drawn but take no mouse input, so clicks pass through to
	// what lies beneath.
	SetVisibility(ESlateVisibility::HitTestInvisible);
}

UTextBlock* UPellmoorDemoTutorialWidget::MakeText(UWidgetTree* Tree, const FText& Text, int32 Size, const FLinearColor& Color, bool bBold)
{
	// The tree becomes the block's outer. A null tree gives a null block, which callers have to
	// allow for.
	UTextBlock* const Block = Tree != nullptr ? Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass()) : nullptr;
	if (Block == nullptr)
	{
		return nullptr;
	}
	Block->SetText(Text);
	Block->SetFont(FCoreStyle::GetDefaultFontStyle(bBold ? TEXT("Bold") : TEXT("Regular"), Size));
	Block->SetColorAndOpacity(FSlateColor(Color));
	Block->SetAutoWrapText(true);
	return Block;
}

void UPellmoorDemoTutorialWidget::SetTour(const FPellmoorDemoTour& Tour)
{
	using namespace PellmoorDemoTutorialLayout;
	Steps = Tour.Steps;
	if (ControlLines != nullptr)
	{
		// A second call replaces the old heading and lines instead of adding to them.
		ControlLines->ClearChildren();
		UTextBlock* const Heading = MakeText(WidgetTree, LOCTEXT("ControlsTitle", "CONTROLS"), 10, Accent, true);
		if (UVerticalBoxSlot* const HeadingSlot = ControlLines->AddChildToVerticalBox(Heading))
		{
			HeadingSlot->SetPadding(FMargin(0.f, 0.f, 0.f, 4.f));
		}
		for (const FText& Line : Tour.ControlTexts)
		{
			UTextBlock* const LineText = MakeText(WidgetTree, Line, 11, ControlColor, false);
			if (LineText != nullptr)
			{
				// The panel has no fixed width, so unwrapped lines set it: the longest line
				// decides how wide the panel is.
				LineText->SetAutoWrapText(false);
				ControlLines->AddChildToVerticalBox(LineText);
			}
		}
	}
	ShowStep(0);
}

void UPellmoorDemoTutorialWidget::ShowStep(int32 Index)
{
	// The index is stored even when it is out of range, because NativeTick recognizes a finished
	// tour by it. A negative DoneTimer means the step has not passed yet.
	CurrentIndex = Index;
	AppearAlpha = 0.f;
	DoneTimer = -1.f;
	bLeaving = false;
	if (!Steps.IsValidIndex(Index))
	{
		return;
	}
	if (StepText != nullptr)
	{
		// A last step without a test is the closing card, which is no objective.
		const int32 Counted = Steps.Last().Test ? Steps.Num() : Steps.Num() - 1;
		// With eight steps of which the last has no test, Counted is 7: index 0 reads "OBJECTIVE 1
		// / 7", index 6 "OBJECTIVE 7 / 7" and index 7 "DEMO".
		StepText->SetText(Index < Counted
			? FText::Format(LOCTEXT("StepFormat", "OBJECTIVE {0} / {1}"), FText::AsNumber(Index + 1), FText::AsNumber(Counted))
			: LOCTEXT("Finished", "DEMO"));
	}
	if (TitleText != nullptr)
	{
		TitleText->SetText(Steps[Index].Title);
	}
	if (BodyText != nullptr)
	{
		BodyText->SetText(Steps[Index].Body);
	}
}

#undef LOCTEXT_NAMESPACE
