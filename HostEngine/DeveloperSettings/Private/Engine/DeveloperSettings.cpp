/*
 * Supplies the default container, category and section names under which a settings object is
 * listed, preferring the CategoryName and SectionName members when they are set.
 */
#include "Engine/DeveloperSettings.h"

UDeveloperSettings::UDeveloperSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FName UDeveloperSettings::GetContainerName() const
{
	return TEXT("Project");
}

FName UDeveloperSettings::GetCategoryName() const
{
	if (CategoryName != NAME_None)
	{
		return CategoryName;
	}
	return TEXT("Game");
}

FName UDeveloperSettings::GetSectionName() const
{
	if (SectionName != NAME_None)
	{
		return SectionName;
	}
	return GetClass()->GetFName();
}
