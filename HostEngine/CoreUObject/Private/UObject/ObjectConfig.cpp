#include "UObject/Object.h"

#include "Misc/ConfigCacheIni.h"
#include "UObject/Class.h"
#include "UObject/PropertyText.h"
#include "UObject/UnrealType.h"

namespace
{
	// The configuration branch named by a class's config name; classes without one use the engine's.
	FString GetConfigFilename(const UClass* Class)
	{
		const FName ConfigName = Class->ClassConfigName;
		if (ConfigName.IsNone() || ConfigName == TEXT("Engine"))
		{
			return GEngineIni;
		}
		if (ConfigName == TEXT("Game"))
		{
			return GGameIni;
		}
		return ConfigName.ToString();
	}

	// An array key takes all its values, in file order. Elements that do not read are dropped; when none
	// reads, or the key has no values and was never cleared, the array keeps the value it has.
	void LoadConfigArray(const FConfigSection& Section, const FArrayProperty* Property, void* Container)
	{
		TArray<FString> Values;
		Section.MultiFind(Property->GetName(), Values);
		if (!Property->Inner || (Values.Num() == 0 && !Section.WasCleared(Property->GetName())))
		{
			return;
		}
		FScriptArrayHelper ArrayHelper(Property, Property->ContainerPtrToValuePtr<void>(Container));
		const int32 OldNum = ArrayHelper.Num();
		for (const FString& Value : Values)
		{
			const int32 Index = ArrayHelper.AddValue();
			if (!ImportPropertyText(Property->Inner, Value, ArrayHelper.GetRawPtr(Index)))
			{
				ArrayHelper.RemoveValues(Index);
			}
		}
		const int32 NumLoaded = ArrayHelper.Num() - OldNum;
		if (NumLoaded == 0 && Values.Num() > 0)
		{
			return;
		}
		ArrayHelper.RemoveValues(0, OldNum);
	}

	// A single-valued key takes its last value; static arrays use "Key[Index]".
	void LoadConfigValue(const FConfigSection& Section, const FProperty* Property, void* Container)
	{
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			const FString Key = Property->ArrayDim == 1 ? Property->GetName() : FString::Printf(TEXT("%s[%d]"), *Property->GetName(), (int)Index);
			if (const FConfigValue* Value = Section.Find(Key))
			{
				ImportPropertyText(Property, Value->GetValue(), Property->ContainerPtrToValuePtr<void>(Container, Index));
			}
		}
	}
}

void UObject::LoadConfig(UClass* ConfigClass, const TCHAR* Filename)
{
	const UClass* Class = ConfigClass ? ConfigClass : GetClass();
	if (!Class || !Class->HasAnyClassFlags(CLASS_Config))
	{
		return;
	}
	const FString ConfigFilename = Filename ? FString(Filename) : GetConfigFilename(Class);
	for (TFieldIterator<FProperty> It(Class); It; ++It)
	{
		const FProperty* Property = *It;
		if (!Property->HasAnyPropertyFlags(CPF_Config) || Property->HasAnyPropertyFlags(CPF_Transient))
		{
			continue;
		}
		// GlobalConfig values live with the class that declares them, shared by every subclass.
		const UClass* SectionClass = Property->HasAnyPropertyFlags(CPF_GlobalConfig) ? Property->GetOwnerClass() : Class;
		const FConfigSection* Section = SectionClass ? GConfig->FindSection(*SectionClass->GetPathName(), ConfigFilename) : nullptr;
		if (!Section)
		{
			continue;
		}
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			LoadConfigArray(*Section, Array, this);
		}
		else
		{
			LoadConfigValue(*Section, Property, this);
		}
	}
}
