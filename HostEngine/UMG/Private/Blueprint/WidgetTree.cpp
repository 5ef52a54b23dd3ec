/*
 * Passes construction of a widget tree straight to the base class.
 */
#include "Blueprint/WidgetTree.h"

UWidgetTree::UWidgetTree(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
