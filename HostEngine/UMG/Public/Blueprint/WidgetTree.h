#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Components/Widget.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "WidgetTree.generated.h"

// The widgets of a user widget: the root widget and every widget constructed in the tree (their outer).
UCLASS()
class UMG_API UWidgetTree : public UObject
{
	GENERATED_BODY()

public:
	UWidgetTree(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The widget the user widget shows; null for an empty tree. Declared before the template below, whose body the
	// header tool does not read past.
	UPROPERTY()
	UWidget* RootWidget = nullptr;

	// A new widget of WidgetClass in this tree. A user widget class is created as the tree's user widget's child
	// (CreateWidget, sharing its owning player); null for a null or abstract class, or one that is not a WidgetT.
	template <typename WidgetT = UWidget>
	WidgetT* ConstructWidget(TSubclassOf<UWidget> WidgetClass = WidgetT::StaticClass(), FName WidgetName = NAME_None)
	{
		UClass* const Class = WidgetClass.Get();
		if (!Class || !Class->IsChildOf(WidgetT::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
		{
			return nullptr;
		}
		if (Class->IsChildOf(UUserWidget::StaticClass()))
		{
			return Cast<WidgetT>(static_cast<UWidget*>(UUserWidget::CreateWidgetInstance(*this, Class, WidgetName)));
		}
		return NewObject<WidgetT>(this, Class, WidgetName, RF_Transactional);
	}
};
