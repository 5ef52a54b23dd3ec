/*
 * Keeps a slot's widget valid at all times: an empty or detached slot holds the shared null
 * widget.
 */
#include "SlotBase.h"
#include "Widgets/SWidget.h"

FSlotBase::FSlotBase() : Widget(SNullWidget::NullWidget)
{
}

FSlotBase::~FSlotBase() = default;

TSharedPtr<SWidget> FSlotBase::DetachWidget()
{
	TSharedPtr<SWidget> Detached = Widget;
	Widget = SNullWidget::NullWidget;
	return Detached;
}
