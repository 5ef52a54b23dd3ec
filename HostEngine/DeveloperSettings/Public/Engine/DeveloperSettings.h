#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DeveloperSettings.generated.h"

/**
 * Base of settings objects that the editor lists in its settings viewer. The object a project reads is the class
 * default object, filled from the class's configuration section.
 */
UCLASS(Abstract)
class DEVELOPERSETTINGS_API UDeveloperSettings : public UObject
{
	GENERATED_BODY()

public:
	UDeveloperSettings(const FObjectInitializer& ObjectInitializer);

	/** Settings container: "Project". */
	virtual FName GetContainerName() const;

	/** Category inside the container: CategoryName when set, else "Game". */
	virtual FName GetCategoryName() const;

	/** Section inside the category: SectionName when set, else the class name. */
	virtual FName GetSectionName() const;

protected:
	/** Overrides the category without a subclass override; None keeps the default. */
	FName CategoryName;

	/** Overrides the section without a subclass override; None keeps the default. */
	FName SectionName;
};
