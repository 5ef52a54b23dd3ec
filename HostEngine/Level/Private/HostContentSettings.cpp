/*
 * Writes one text setting into an object. Apply first offers the setting to ApplyEditorField,
 * which handles a few keys by object type, and only if that declines does it look for a reflected
 * property of that name. Both routes read values with the property-text reader where the value is
 * a struct or a property, and a refusal comes back as a reason for the caller to report with its
 * own file and line.
 */
#include "HostContentSettings.h"

#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Pawn.h"
#include "HostContentText.h"
#include "UObject/PropertyText.h"
#include "UObject/UnrealType.h"

namespace
{
	// A free-standing property of a core struct, for reading its text with the property-text reader.
	template <typename TStruct>
	const FStructProperty& CoreStructProperty()
	{
		// Made once for each struct type on first use and kept for the life of the program. Its
		// offset is 0, so the address of a bare struct serves as the address of the value.
		static const FStructProperty* const Property = new FStructProperty(FFieldVariant(), TEXT("Value"), CPF_None, 0, TBaseStructure<TStruct>::Get());
		return *Property;
	}

	template <typename TStruct>
	bool ReadCoreStruct(const FString& Text, TStruct& OutValue)
	{
		// Reads into a copy, so text that fails halfway or yields a NaN leaves the caller's value
		// as it was. The copy starts from that value, not from zero.
		TStruct Value = OutValue;
		if (!ImportPropertyText(&CoreStructProperty<TStruct>(), Text, &Value) || Value.ContainsNaN())
		{
			return false;
		}
		OutValue = Value;
		return true;
	}

	bool ReadAutoPossess(const FString& Text, EAutoReceiveInput::Type& OutValue)
	{
		if (Text == TEXT("Disabled"))
		{
			OutValue = EAutoReceiveInput::Disabled;
			return true;
		}
		int32 Index = INDEX_NONE;
		// "Player" is six characters, so "Player3" leaves "3" and gives Player0 + 3. "Player8" is
		// out of range and is refused.
		if (!Text.StartsWith(TEXT("Player")) || !LexTryParseString(Index, *Text.RightChop(6)) || Index < 0 || Index > 7)
		{
			return false;
		}
		OutValue = static_cast<EAutoReceiveInput::Type>(EAutoReceiveInput::Player0 + Index);
		return true;
	}

	// The editor's fields that the host does not reflect: true when Key is one, with the outcome in bOutApplied.
	bool ApplyEditorField(UObject* Object, const FHostContentSetting& Setting, bool& bOutApplied)
	{
		USceneComponent* Scene = Cast<USceneComponent>(Object);
		FVector Vector = FVector::ZeroVector;
		FRotator Rotator = FRotator::ZeroRotator;
		if (Scene != nullptr && Setting.Key == TEXT("RelativeLocation"))
		{
			// The return value says whether the key was recognised and bOutApplied whether its
			// value was taken. A bad value therefore still returns true, which keeps Apply from
			// trying the key again as a reflected property.
			bOutApplied = HostContentSettings::ReadVector(Setting.Value, Vector);
			if (bOutApplied)
			{
				Scene->SetRelativeLocation(Vector);
			}
			return true;
		}
		if (Scene != nullptr && Setting.Key == TEXT("RelativeRotation"))
		{
			bOutApplied = HostContentSettings::ReadRotator(Setting.Value, Rotator);
			if (bOutApplied)
			{
				Scene->SetRelativeRotation(Rotator);
			}
			return true;
		}
		if (Scene != nullptr && Setting.Key == TEXT("RelativeScale3D"))
		{
			bOutApplied = HostContentSettings::ReadVector(Setting.Value, Vector);
			if (bOutApplied)
			{
				Scene->SetRelativeScale3D(Vector);
			}
			return true;
		}
		UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Object);
		if (Primitive != nullptr && Setting.Key == TEXT("CollisionProfileName"))
		{
			// The length is tested before an FName is made, and it counts any surrounding quotes,
			// which are removed afterwards.
			bOutApplied = !Setting.Value.IsEmpty() && Setting.Value.Len() < NAME_SIZE;
			if (bOutApplied)
			{
				Primitive->SetCollisionProfileName(FName(*Setting.Value.TrimQuotes()));
			}
			return true;
		}
		APawn* Pawn = Cast<APawn>(Object);
		EAutoReceiveInput::Type AutoPossess = EAutoReceiveInput::Disabled;
		if (Pawn != nullptr && Setting.Key == TEXT("AutoPossessPlayer"))
		{
			bOutApplied = ReadAutoPossess(Setting.Value, AutoPossess);
			if (bOutApplied)
			{
				Pawn->AutoPossessPlayer = AutoPossess;
			}
			return true;
		}
		return false;
	}
}

bool HostContentSettings::ReadVector(const FString& Text, FVector& OutValue)
{
	return ReadCoreStruct(Text, OutValue);
}

bool HostContentSettings::ReadRotator(const FString& Text, FRotator& OutValue)
{
	return ReadCoreStruct(Text, OutValue);
}

bool HostContentSettings::Apply(UObject* Object, const FHostContentSetting& Setting, FString& OutReason)
{
	if (Object == nullptr)
	{
		OutReason = TEXT("nothing to apply the setting to");
		return false;
	}
	bool bApplied = false;
	if (ApplyEditorField(Object, Setting, bApplied))
	{
		if (!bApplied)
		{
			OutReason = FString::Printf(TEXT("'%s' is not a value of %s"), *Setting.Value, *Setting.Key);
		}
		return bApplied;
	}
	const FProperty* Property = Setting.Key.Len() < NAME_SIZE ? Object->GetClass()->FindPropertyByName(FName(*Setting.Key)) : nullptr;
	// A transient property is reported as if it did not exist, so content cannot set it.
	if (Property == nullptr || Property->HasAnyPropertyFlags(CPF_Transient))
	{
		OutReason = FString::Printf(TEXT("%s has no property %s"), *Object->GetClass()->GetName(), *Setting.Key);
		return false;
	}
	// Writes straight into the object's memory at the property's offset. No setter runs, unlike
	// the component fields in ApplyEditorField, so a property whose change needs further work
	// belongs there.
	if (!ImportPropertyText(Property, Setting.Value, Property->ContainerPtrToValuePtr<void>(Object)))
	{
		OutReason = FString::Printf(TEXT("'%s' is not a value of %s"), *Setting.Value, *Setting.Key);
		return false;
	}
	return true;
}
