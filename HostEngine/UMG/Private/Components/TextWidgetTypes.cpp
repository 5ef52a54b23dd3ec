/*
 * Stores the text justification; a derived widget passes it on to Slate.
 */
#include "Components/TextWidgetTypes.h"

UTextLayoutWidget::UTextLayoutWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UTextLayoutWidget::SetJustification(ETextJustify::Type InJustification)
{
	Justification = InJustification;
}
