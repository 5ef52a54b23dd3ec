/*
 * Compares the property descriptions of reflected classes and structs with the C++ members they
 * stand for. Many tests fetch a property through FindTestProperty, narrow it with CastField and
 * combine it with an object to reach the value; they then write on one side and read on the other,
 * which shows that type, offset and bit mask agree. Enums, structs and the array, map and set
 * helpers are checked in the same manner. Writes go to objects or structs made within the test, so
 * the shared default object stays untouched.
 */
#include "CoreMinimal.h"
#include "ReflectionTestTypes.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	// Searches UReflectionTestObject only and returns null for a name without a property. Calls
	// that use the result unchecked therefore have to pass a name that exists.
	FProperty* FindTestProperty(const TCHAR* Name)
	{
		return UReflectionTestObject::StaticClass()->FindPropertyByName(FName(Name));
	}
}

TEST(ReflectionProperty, PropertiesHaveTheirTypeAndSpecifierFlags)
{
	struct FCase
	{
		const TCHAR* Name;
		FFieldClass* Type;
		EPropertyFlags Flags;
		EPropertyFlags AbsentFlags;
	};
	// CPF_None demands nothing in the third column and forbids nothing in the fourth, because a
	// test for all of no flags is true and a test for any of no flags is false. Mode and Legacy
	// show the two kinds of enum member: the first has an FEnumProperty, the second an
	// FByteProperty.
	const FCase Cases[] = {
		{ TEXT("Count"), FIntProperty::StaticClass(), CPF_Edit | CPF_BlueprintVisible, CPF_BlueprintReadOnly | CPF_EditConst },
		{ TEXT("Speed"), FFloatProperty::StaticClass(), CPF_Edit | CPF_DisableEditOnInstance | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Config, CPF_DisableEditOnTemplate },
		{ TEXT("Precise"), FDoubleProperty::StaticClass(), CPF_Edit | CPF_EditConst | CPF_Transient, CPF_DisableEditOnInstance },
		{ TEXT("Big"), FInt64Property::StaticClass(), CPF_Edit | CPF_DisableEditOnTemplate | CPF_SaveGame, CPF_EditConst },
		{ TEXT("Small"), FByteProperty::StaticClass(), CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance, CPF_DisableEditOnTemplate },
		{ TEXT("bEnabled"), FBoolProperty::StaticClass(), CPF_Edit | CPF_EditConst | CPF_DisableEditOnTemplate, CPF_DisableEditOnInstance },
		{ TEXT("bBitA"), FBoolProperty::StaticClass(), CPF_Edit, CPF_None },
		{ TEXT("Label"), FNameProperty::StaticClass(), CPF_Net, CPF_RepNotify },
		{ TEXT("Title"), FStrProperty::StaticClass(), CPF_Net | CPF_RepNotify, CPF_None },
		{ TEXT("Caption"), FTextProperty::StaticClass(), CPF_Config | CPF_GlobalConfig, CPF_None },
		{ TEXT("Mode"), FEnumProperty::StaticClass(), CPF_None, CPF_Edit },
		{ TEXT("Legacy"), FByteProperty::StaticClass(), CPF_None, CPF_Edit },
		{ TEXT("Payload"), FStructProperty::StaticClass(), CPF_None, CPF_Edit },
		{ TEXT("Location"), FStructProperty::StaticClass(), CPF_None, CPF_Edit },
		{ TEXT("Reference"), FObjectProperty::StaticClass(), CPF_None, CPF_InstancedReference },
		{ TEXT("Child"), FObjectProperty::StaticClass(), CPF_InstancedReference | CPF_ExportObject | CPF_PersistentInstance, CPF_None },
		{ TEXT("ReferenceArray"), FArrayProperty::StaticClass(), CPF_None, CPF_None },
		{ TEXT("ReferenceMap"), FMapProperty::StaticClass(), CPF_None, CPF_None },
		{ TEXT("ReferenceSet"), FSetProperty::StaticClass(), CPF_None, CPF_None },
		{ TEXT("ObjectClass"), FClassProperty::StaticClass(), CPF_None, CPF_None },
		{ TEXT("AnyClass"), FClassProperty::StaticClass(), CPF_None, CPF_None },
		{ TEXT("WeakReference"), FWeakObjectProperty::StaticClass(), CPF_None, CPF_None },
		{ TEXT("SoftReference"), FSoftObjectProperty::StaticClass(), CPF_None, CPF_None },
		{ TEXT("SoftClass"), FSoftClassProperty::StaticClass(), CPF_None, CPF_None },
		{ TEXT("Path"), FStructProperty::StaticClass(), CPF_None, CPF_None },
		{ TEXT("Secret"), FIntProperty::StaticClass(), CPF_None, CPF_None },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FProperty* Property = FindTestProperty(Case.Name);
		ASSERT_NE(Property, nullptr);
		// IsA also accepts a property type derived from the listed one, so the table gives the
		// least specific type allowed.
		EXPECT_TRUE(Property->IsA(Case.Type));
		EXPECT_TRUE(Property->HasAllPropertyFlags(Case.Flags));
		EXPECT_FALSE(Property->HasAnyPropertyFlags(Case.AbsentFlags));
		EXPECT_EQ(Property->GetOwnerClass(), UReflectionTestObject::StaticClass());
	}
	EXPECT_EQ(FindTestProperty(TEXT("Title"))->RepNotifyFunc, FName(TEXT("OnRep_Title")));
	// NativeOnlyReference is a real C++ member without a property, so code that works through
	// reflection does not see it.
	EXPECT_EQ(FindTestProperty(TEXT("NativeOnlyReference")), nullptr);
	EXPECT_TRUE(FReflectionTestStruct::StaticStruct()->FindPropertyByName(TEXT("Target"))->HasAnyPropertyFlags(CPF_RepSkip));
}

TEST(ReflectionProperty, OffsetsAddressTheMembers)
{
	UReflectionTestObject* Object = NewObject<UReflectionTestObject>();
	// Equal addresses prove the offset itself; equal values could be a coincidence.
	EXPECT_EQ(FindTestProperty(TEXT("Count"))->ContainerPtrToValuePtr<int32>(Object), &Object->Count);
	EXPECT_EQ(FindTestProperty(TEXT("Payload"))->ContainerPtrToValuePtr<FReflectionTestStruct>(Object), &Object->Payload);
	// The value is read through the property alone, without naming the member in C++.
	EXPECT_EQ(*FindTestProperty(TEXT("Secret"))->ContainerPtrToValuePtr<int32>(Object), 42);

	FProperty* Triple = FindTestProperty(TEXT("Triple"));
	// A fixed array is one property with a dimension and not an array property. ElementSize covers
	// a single element, so index 2 lies two elements past the start and holds the third value.
	EXPECT_EQ(Triple->ArrayDim, 3);
	EXPECT_EQ(Triple->ElementSize, (int32)sizeof(int32));
	EXPECT_EQ(*Triple->ContainerPtrToValuePtr<int32>(Object, 2), 3);

	FIntProperty* Count = CastField<FIntProperty>(FindTestProperty(TEXT("Count")));
	ASSERT_NE(Count, nullptr);
	Count->SetPropertyValue_InContainer(Object, 17);
	EXPECT_EQ(Object->Count, 17);
	EXPECT_EQ(Count->GetPropertyValue_InContainer(Object), 17);
	// CastField checks the real type and gives null, so the bytes of an int are not read as a
	// float.
	EXPECT_EQ(CastField<FFloatProperty>(FindTestProperty(TEXT("Count"))), nullptr);
}

TEST(ReflectionProperty, IterationListsSuperPropertiesFirstInDeclarationOrder)
{
	TArray<FString> Names;
	for (TFieldIterator<FProperty> It(FReflectionTestDerivedStruct::StaticStruct()); It; ++It)
	{
		Names.Add(It->GetName());
	}
	// The members of the base struct come first in their order of declaration, and Extra, declared
	// by the derived struct, comes last.
	const TArray<FString> Expected = { TEXT("Name"), TEXT("Amount"), TEXT("Target"), TEXT("Targets"), TEXT("bPacked"), TEXT("bAlsoPacked"), TEXT("Extra") };
	EXPECT_EQ(Names, Expected);

	TArray<FString> OwnOnly;
	// ExcludeSuper stops the iterator at the struct's own members.
	for (TFieldIterator<FProperty> It(FReflectionTestDerivedStruct::StaticStruct(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		OwnOnly.Add(It->GetName());
	}
	EXPECT_EQ(OwnOnly, TArray<FString>({ TEXT("Extra") }));
	EXPECT_EQ(FReflectionTestDerivedStruct::StaticStruct()->GetSuperStruct(), FReflectionTestStruct::StaticStruct());
	// The lookup ignores case, so the lower-case text still finds Amount, here through the derived
	// struct although the base declares it.
	EXPECT_EQ(FReflectionTestDerivedStruct::StaticStruct()->FindPropertyByName(TEXT("amount"))->GetFName(), FName(TEXT("Amount")));
}

TEST(ReflectionProperty, BitfieldsReadAndWriteTheirOwnBit)
{
	UReflectionTestObject* Object = NewObject<UReflectionTestObject>();
	FBoolProperty* BitA = CastField<FBoolProperty>(FindTestProperty(TEXT("bBitA")));
	FBoolProperty* BitB = CastField<FBoolProperty>(FindTestProperty(TEXT("bBitB")));
	ASSERT_TRUE(BitA && BitB);
	// A bitfield member has no address of its own, so the property must reach it through a mask
	// within a shared byte. IsNativeBool tells this form from a plain bool.
	EXPECT_FALSE(BitA->IsNativeBool());
	EXPECT_FALSE(BitA->GetPropertyValue_InContainer(Object));
	EXPECT_TRUE(BitB->GetPropertyValue_InContainer(Object));
	// The bits start as false and true and are both flipped. If a write touched the whole byte,
	// the second one would also wipe the value just given to bBitA.
	BitA->SetPropertyValue_InContainer(Object, true);
	BitB->SetPropertyValue_InContainer(Object, false);
	EXPECT_TRUE(Object->bBitA);
	EXPECT_FALSE(Object->bBitB);

	FBoolProperty* Enabled = CastField<FBoolProperty>(FindTestProperty(TEXT("bEnabled")));
	EXPECT_TRUE(Enabled->IsNativeBool());
	Enabled->SetPropertyValue_InContainer(Object, false);
	EXPECT_FALSE(Object->bEnabled);

	FReflectionTestStruct Value;
	FBoolProperty* Packed = CastField<FBoolProperty>(FReflectionTestStruct::StaticStruct()->FindPropertyByName(TEXT("bPacked")));
	FBoolProperty* AlsoPacked = CastField<FBoolProperty>(FReflectionTestStruct::StaticStruct()->FindPropertyByName(TEXT("bAlsoPacked")));
	EXPECT_FALSE(Packed->GetPropertyValue_InContainer(&Value));
	EXPECT_TRUE(AlsoPacked->GetPropertyValue_InContainer(&Value));
	// Sets one bit and expects its neighbour to keep its default of true, so the write must not
	// replace the whole byte.
	Packed->SetPropertyValue_InContainer(&Value, true);
	EXPECT_TRUE(Value.bPacked);
	EXPECT_TRUE(Value.bAlsoPacked);
}

TEST(ReflectionProperty, EnumsListTheirEnumeratorsAndAcceptShortOrQualifiedNames)
{
	UEnum* Enum = StaticEnum<EReflectionTestMode>();
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetName(), FString(TEXT("EReflectionTestMode")));
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::EnumClass);
	// Idle, Walking and Running are joined by a closing _MAX entry, which counts as an enumerator.
	// Code that walks by index has to expect it.
	ASSERT_EQ(Enum->NumEnums(), 4);
	EXPECT_EQ(Enum->GetNameByIndex(1), FName(TEXT("EReflectionTestMode::Walking")));
	EXPECT_EQ(Enum->GetNameStringByIndex(1), FString(TEXT("Walking")));
	// Index and value are different things: index 2 holds Running with value 4, since the values
	// are 0, 3 and 4. The _MAX entry at index 3 is one above the highest value, hence 5.
	EXPECT_EQ(Enum->GetValueByIndex(2), 4);
	EXPECT_EQ(Enum->GetNameStringByIndex(3), FString(TEXT("EReflectionTestMode_MAX")));
	EXPECT_EQ(Enum->GetValueByIndex(3), 5);
	EXPECT_EQ(Enum->GetNameStringByValue(3), FString(TEXT("Walking")));
	// Value 0 has a display name of its own. Running has none that differs, so its short name is
	// shown.
	EXPECT_EQ(Enum->GetDisplayNameTextByValue(0).ToString(), FString(TEXT("Doing Nothing")));
	EXPECT_EQ(Enum->GetDisplayNameTextByValue(4).ToString(), FString(TEXT("Running")));
	EXPECT_EQ(UEnum::GetValueAsString(EReflectionTestMode::Running), FString(TEXT("Running")));

	struct FCase
	{
		const TCHAR* Name;
		int64 Value;
	};
	// Short and qualified names are accepted in any case, but a qualifier must be this enum's
	// name: OtherEnum::Running fails although Running exists. Unknown and empty text give
	// INDEX_NONE.
	const FCase Cases[] = {
		{ TEXT("Walking"), 3 },
		{ TEXT("running"), 4 },
		{ TEXT("EReflectionTestMode::Idle"), 0 },
		{ TEXT("ereflectiontestmode::RUNNING"), 4 },
		{ TEXT("OtherEnum::Running"), INDEX_NONE },
		{ TEXT("Flying"), INDEX_NONE },
		{ TEXT(""), INDEX_NONE },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Enum->GetValueByNameString(Case.Name), Case.Value) << Case.Name;
	}

	UEnum* Legacy = StaticEnum<EReflectionTestLegacy>();
	EXPECT_EQ(Legacy->GetCppForm(), UEnum::ECppForm::Regular);
	// An enum of the regular form keeps its enumerator names unqualified, as they are visible
	// without a scope in C++. Looking them up with the enum name in front works all the same.
	EXPECT_EQ(Legacy->GetNameByIndex(1), FName(TEXT("Legacy_Second")));
	ASSERT_EQ(Legacy->NumEnums(), 3);
	EXPECT_EQ(Legacy->GetNameByIndex(2), FName(TEXT("Legacy_MAX")));
	EXPECT_EQ(Legacy->GetValueByNameString(TEXT("EReflectionTestLegacy::Legacy_Second")), 1);
	// The byte property points to the enum directly, whereas Mode below has a separate underlying
	// property for the number.
	EXPECT_EQ(CastField<FByteProperty>(FindTestProperty(TEXT("Legacy")))->Enum, Legacy);

	FEnumProperty* Mode = CastField<FEnumProperty>(FindTestProperty(TEXT("Mode")));
	EXPECT_EQ(Mode->GetEnum(), Enum);
	ASSERT_NE(Mode->GetUnderlyingProperty(), nullptr);
	EXPECT_TRUE(Mode->GetUnderlyingProperty()->IsA<FByteProperty>());
	UReflectionTestObject* Object = NewObject<UReflectionTestObject>();
	// The address comes from the enum property and the write from its underlying number property,
	// which knows only the width. The cast to int64 picks the signed overload. The 4 written here
	// is the value of Running.
	Mode->GetUnderlyingProperty()->SetIntPropertyValue(Mode->ContainerPtrToValuePtr<void>(Object), (int64)4);
	EXPECT_EQ(Object->Mode, EReflectionTestMode::Running);
}

TEST(ReflectionProperty, ScriptStructsConstructCopyAndCompare)
{
	UScriptStruct* Struct = FReflectionTestStruct::StaticStruct();
	EXPECT_EQ(Struct->GetName(), FString(TEXT("ReflectionTestStruct")));
	EXPECT_EQ(Struct->GetStructureSize(), (int32)sizeof(FReflectionTestStruct));
	EXPECT_EQ(StaticStruct<FReflectionTestStruct>(), Struct);
	EXPECT_EQ(TBaseStructure<FReflectionTestStruct>::Get(), Struct);

	// Raw memory with the size and alignment the struct itself reports; no value lives in it yet.
	void* Memory = FMemory::Malloc(Struct->GetStructureSize(), Struct->GetMinAlignment());
	Struct->InitializeStruct(Memory);
	// The reference may be used only between InitializeStruct above and DestroyStruct below.
	FReflectionTestStruct& Value = *static_cast<FReflectionTestStruct*>(Memory);
	EXPECT_EQ(Value.Name, FName(TEXT("Default")));
	EXPECT_FLOAT_EQ(Value.Amount, 1.5f);
	EXPECT_TRUE(Value.bAlsoPacked);

	FReflectionTestStruct Other;
	EXPECT_TRUE(Struct->CompareScriptStruct(&Value, &Other));
	// One null entry makes the array lengths differ, 0 against 1, and gives the copy dynamic
	// storage to deal with.
	Other.Targets.Add(nullptr);
	Other.Amount = 9.f;
	EXPECT_FALSE(Struct->CompareScriptStruct(&Value, &Other));
	// Destination first, source second. The copy must give Value an array of its own, since Value
	// and Other are destroyed separately.
	Struct->CopyScriptStruct(&Value, &Other);
	EXPECT_EQ(Value.Targets.Num(), 1);
	EXPECT_TRUE(Struct->CompareScriptStruct(&Value, &Other));
	// Destroying comes before freeing, so that the array inside Value releases its storage. The
	// checks above are EXPECT ones, so a failed check does not skip this cleanup.
	Struct->DestroyStruct(Memory);
	FMemory::Free(Memory);
}

TEST(ReflectionProperty, CoreStructsAreDescribedInCoreUObject)
{
	struct FCase
	{
		UScriptStruct* Struct;
		const TCHAR* Path;
		TArray<FString> Members;
	};
	// Members are expected in the order they are described, which is not always the obvious one:
	// Color runs B, G, R, A while LinearColor runs R, G, B, A, and Transform begins with its
	// rotation. SoftClassPath shows members it takes over from its base struct, because the
	// iterator includes them by default.
	const FCase Cases[] = {
		{ TBaseStructure<FVector>::Get(), TEXT("/Script/CoreUObject.Vector"), { TEXT("X"), TEXT("Y"), TEXT("Z") } },
		{ TBaseStructure<FVector2D>::Get(), TEXT("/Script/CoreUObject.Vector2D"), { TEXT("X"), TEXT("Y") } },
		{ TBaseStructure<FRotator>::Get(), TEXT("/Script/CoreUObject.Rotator"), { TEXT("Pitch"), TEXT("Yaw"), TEXT("Roll") } },
		{ TBaseStructure<FLinearColor>::Get(), TEXT("/Script/CoreUObject.LinearColor"), { TEXT("R"), TEXT("G"), TEXT("B"), TEXT("A") } },
		{ TBaseStructure<FColor>::Get(), TEXT("/Script/CoreUObject.Color"), { TEXT("B"), TEXT("G"), TEXT("R"), TEXT("A") } },
		{ TBaseStructure<FTransform>::Get(), TEXT("/Script/CoreUObject.Transform"), { TEXT("Rotation"), TEXT("Translation"), TEXT("Scale3D") } },
		{ TBaseStructure<FSoftClassPath>::Get(), TEXT("/Script/CoreUObject.SoftClassPath"), { TEXT("AssetPathName"), TEXT("SubPathString") } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Path);
		ASSERT_NE(Case.Struct, nullptr);
		EXPECT_EQ(Case.Struct->GetPathName(), FString(Case.Path));
		TArray<FString> Members;
		for (TFieldIterator<FProperty> It(Case.Struct); It; ++It)
		{
			Members.Add(It->GetName());
		}
		// Comparing whole lists catches a missing, surplus or misplaced member alike.
		EXPECT_EQ(Members, Case.Members);
	}
	FLinearColor Color(0.1f, 0.2f, 0.3f, 0.4f);
	FProperty* Blue = TBaseStructure<FLinearColor>::Get()->FindPropertyByName(TEXT("B"));
	// Blue is the third of four floats, so a wrong offset would return one of the other three
	// distinct values.
	EXPECT_FLOAT_EQ(*Blue->ContainerPtrToValuePtr<float>(&Color), 0.3f);
	EXPECT_EQ(CastField<FStructProperty>(FindTestProperty(TEXT("Location")))->Struct, TBaseStructure<FVector>::Get());
	EXPECT_EQ(CastField<FStructProperty>(FindTestProperty(TEXT("Path")))->Struct, TBaseStructure<FSoftObjectPath>::Get());
}

TEST(ReflectionProperty, ObjectPropertiesKnowTheirClasses)
{
	EXPECT_EQ(CastField<FObjectProperty>(FindTestProperty(TEXT("Reference")))->PropertyClass, UObject::StaticClass());
	EXPECT_EQ(CastField<FObjectProperty>(FindTestProperty(TEXT("Child")))->PropertyClass, UReflectionTestObject::StaticClass());
	EXPECT_EQ(CastField<FObjectProperty>(FindTestProperty(TEXT("SubReference")))->PropertyClass, UReflectionTestSubObject::StaticClass());
	EXPECT_EQ(UReflectionTestSubObject::StaticClass()->GetSuperClass(), UReflectionTestObject::StaticClass());
	FClassProperty* ObjectClass = CastField<FClassProperty>(FindTestProperty(TEXT("ObjectClass")));
	// A class reference is itself an object reference, so PropertyClass says UClass; MetaClass
	// holds the restriction on which classes may be stored. AnyClass has no narrower limit than
	// UObject.
	EXPECT_EQ(ObjectClass->PropertyClass, UClass::StaticClass());
	EXPECT_EQ(ObjectClass->MetaClass, UReflectionTestObject::StaticClass());
	EXPECT_EQ(CastField<FClassProperty>(FindTestProperty(TEXT("AnyClass")))->MetaClass, UObject::StaticClass());
	EXPECT_EQ(CastField<FSoftClassProperty>(FindTestProperty(TEXT("SoftClass")))->MetaClass, UReflectionTestObject::StaticClass());
	EXPECT_EQ(CastField<FWeakObjectProperty>(FindTestProperty(TEXT("WeakReference")))->PropertyClass, UObject::StaticClass());

	FArrayProperty* Array = CastField<FArrayProperty>(FindTestProperty(TEXT("StructArray")));
	ASSERT_NE(Array->Inner, nullptr);
	// A container property describes its elements by further properties: Inner for arrays, KeyProp
	// and ValueProp for maps, ElementProp for sets.
	EXPECT_EQ(CastField<FStructProperty>(Array->Inner)->Struct, FReflectionTestStruct::StaticStruct());
	FMapProperty* Map = CastField<FMapProperty>(FindTestProperty(TEXT("ReferenceMap")));
	EXPECT_TRUE(Map->KeyProp->IsA<FNameProperty>());
	EXPECT_EQ(CastField<FObjectProperty>(Map->ValueProp)->PropertyClass, UObject::StaticClass());
	EXPECT_TRUE(CastField<FSetProperty>(FindTestProperty(TEXT("Tags")))->ElementProp->IsA<FNameProperty>());

	UReflectionTestObject* Object = NewObject<UReflectionTestObject>();
	UReflectionTestObject* Target = NewObject<UReflectionTestObject>();
	// The common base class lets the same calls serve strong and weak references, so the code need
	// not know how the pointer is stored.
	FObjectPropertyBase* Reference = CastField<FObjectPropertyBase>(FindTestProperty(TEXT("Reference")));
	Reference->SetObjectPropertyValue_InContainer(Object, Target);
	EXPECT_EQ(Object->Reference, Target);
	FObjectPropertyBase* Weak = CastField<FObjectPropertyBase>(FindTestProperty(TEXT("WeakReference")));
	Weak->SetObjectPropertyValue_InContainer(Object, Target);
	EXPECT_EQ(Object->WeakReference.Get(), Target);
	// The weak member is read back as an ordinary object pointer.
	EXPECT_EQ(Weak->GetObjectPropertyValue_InContainer(Object), Target);
}

TEST(ReflectionProperty, NumericPropertiesConvertWithoutKnowingTheType)
{
	UReflectionTestObject* Object = NewObject<UReflectionTestObject>();
	// FNumericProperty covers integers and floating point alike; IsInteger and IsFloatingPoint
	// tell them apart when it matters.
	FNumericProperty* Speed = CastField<FNumericProperty>(FindTestProperty(TEXT("Speed")));
	FNumericProperty* Count = CastField<FNumericProperty>(FindTestProperty(TEXT("Count")));
	EXPECT_TRUE(Speed->IsFloatingPoint());
	EXPECT_TRUE(Count->IsInteger());
	Speed->SetNumericPropertyValueFromString(Speed->ContainerPtrToValuePtr<void>(Object), TEXT("4.25"));
	EXPECT_FLOAT_EQ(Object->Speed, 4.25f);
	// Blanks around the number are ignored.
	Count->SetNumericPropertyValueFromString(Count->ContainerPtrToValuePtr<void>(Object), TEXT(" -12 "));
	EXPECT_EQ(Object->Count, -12);
	// Text that is not a number leaves the member as it was, so Count keeps -12 and does not fall
	// to 0.
	Count->SetNumericPropertyValueFromString(Count->ContainerPtrToValuePtr<void>(Object), TEXT("twelve"));
	EXPECT_EQ(Object->Count, -12);
	EXPECT_EQ(Count->GetNumericPropertyValueToString(Count->ContainerPtrToValuePtr<void>(Object)), FString(TEXT("-12")));
	EXPECT_EQ(Count->GetSignedIntPropertyValue(Count->ContainerPtrToValuePtr<void>(Object)), -12);
}

TEST(ReflectionProperty, ValueOperationsHandleContainersAndDefaults)
{
	// Only Source is filled; Dest keeps its defaults until the loop copies into it.
	UReflectionTestObject* Source = NewObject<UReflectionTestObject>();
	UReflectionTestObject* Dest = NewObject<UReflectionTestObject>();
	Source->Scores.Add(TEXT("A"), 1);
	Source->StructArray.AddDefaulted(2);
	Source->Tags.Add(TEXT("Tag"));
	// One name for each kind of storage: map, array, set, string and fixed array.
	for (const TCHAR* Name : { TEXT("Scores"), TEXT("StructArray"), TEXT("Tags"), TEXT("Title"), TEXT("Triple") })
	{
		SCOPED_TRACE(Name);
		FProperty* Property = FindTestProperty(Name);
		// Destination first, source second. The complete value of a fixed array such as Triple is
		// all of its elements, not just the first.
		Property->CopyCompleteValue_InContainer(Dest, Source);
		EXPECT_TRUE(Property->Identical_InContainer(Dest, Source));
	}
	EXPECT_EQ(Dest->Scores.FindRef(TEXT("A")), 1);
	EXPECT_EQ(Dest->StructArray.Num(), 2);
	// A null second container stands for the default value, here an empty map. The filled map
	// differs from it, and the same call after Empty reports equality.
	EXPECT_FALSE(FindTestProperty(TEXT("Scores"))->Identical_InContainer(Dest, nullptr));
	Dest->Scores.Empty();
	EXPECT_TRUE(FindTestProperty(TEXT("Scores"))->Identical_InContainer(Dest, nullptr));
	// Source keeps its default title; the text written here has to count as different from it.
	Dest->Title = TEXT("title");
	EXPECT_FALSE(FindTestProperty(TEXT("Title"))->Identical_InContainer(Dest, Source));
}

TEST(ReflectionProperty, ArrayHelperAddsDefaultInitialisedElements)
{
	UReflectionTestObject* Object = NewObject<UReflectionTestObject>();
	FArrayProperty* Array = CastField<FArrayProperty>(FindTestProperty(TEXT("StructArray")));
	// The helper works directly on the array inside Object, so each change shows in StructArray
	// without copying anything back.
	FScriptArrayHelper Helper(Array, Array->ContainerPtrToValuePtr<void>(Object));
	EXPECT_EQ(Helper.Num(), 0);
	// AddValues returns the index of the first new element, which is 0 because the array was
	// empty.
	EXPECT_EQ(Helper.AddValues(3), 0);
	EXPECT_EQ(Object->StructArray.Num(), 3);
	// New elements are constructed and not merely zeroed, so the struct's own defaults are
	// present.
	EXPECT_EQ(Object->StructArray[2].Name, FName(TEXT("Default")));
	// The 8 marks one element so that it can be followed: it starts at index 1, drops to 0 when
	// the first element is removed, and returns to 1 when one is inserted in front.
	reinterpret_cast<FReflectionTestStruct*>(Helper.GetRawPtr(1))->Amount = 8.f;
	EXPECT_FLOAT_EQ(Object->StructArray[1].Amount, 8.f);
	Helper.RemoveValues(0, 1);
	EXPECT_FLOAT_EQ(Object->StructArray[0].Amount, 8.f);
	// Two elements are left after the removal, so three are added, and the last one has the
	// default amount of 1.5.
	Helper.Resize(5);
	EXPECT_EQ(Helper.Num(), 5);
	EXPECT_FLOAT_EQ(Object->StructArray[4].Amount, 1.5f);
	Helper.InsertValues(0, 1);
	EXPECT_FLOAT_EQ(Object->StructArray[1].Amount, 8.f);
	Helper.EmptyValues();
	EXPECT_EQ(Object->StructArray.Num(), 0);
	// Removing from an index past the end does nothing, so the length stays 0.
	Helper.RemoveValues(3, 1);
	EXPECT_EQ(Helper.Num(), 0);
}

TEST(ReflectionProperty, MapAndSetHelpersAddFindAndIterate)
{
	UReflectionTestObject* Object = NewObject<UReflectionTestObject>();
	FMapProperty* Scores = CastField<FMapProperty>(FindTestProperty(TEXT("Scores")));
	{
		FScriptMapHelper Helper(Scores, Scores->ContainerPtrToValuePtr<void>(Object));
		const FName KeyA(TEXT("A"));
		const int32 ValueA = 5;
		// Keys and values are passed by address, because the helper knows their types only through
		// the properties. The variables must have exactly those types.
		Helper.AddPair(&KeyA, &ValueA);
		// B is not in the map yet, so FindOrAdd creates the pair and returns the address of its
		// value, through which the 6 is written.
		const FName KeyB(TEXT("B"));
		*reinterpret_cast<int32*>(Helper.FindOrAdd(&KeyB)) = 6;
		// The pair exists at once but cannot be looked up, since its key is filled in by hand
		// afterwards. Rehash has to follow before any search by key, and it must come after the
		// key is written.
		const int32 Index = Helper.AddDefaultValue_Invalid_NeedsRehash();
		*reinterpret_cast<FName*>(Helper.GetKeyPtr(Index)) = TEXT("C");
		*reinterpret_cast<int32*>(Helper.GetValuePtr(Index)) = 7;
		Helper.Rehash();
		ASSERT_EQ(Helper.Num(), 3);
		// The first pair added sits at index 0, and rehashing does not move it.
		EXPECT_EQ(*reinterpret_cast<FName*>(Helper.GetKeyPtr(0)), KeyA);
		EXPECT_EQ(*reinterpret_cast<int32*>(Helper.FindValueFromKey(&KeyB)), 6);
		EXPECT_TRUE(Helper.RemovePair(&KeyA));
		// The key is already gone, so the second removal reports false.
		EXPECT_FALSE(Helper.RemovePair(&KeyA));
	}
	// Three pairs were added and one removed. Finding C by key on the next line depends on the
	// Rehash above.
	EXPECT_EQ(Object->Scores.Num(), 2);
	EXPECT_EQ(Object->Scores.FindRef(TEXT("C")), 7);

	FSetProperty* Tags = CastField<FSetProperty>(FindTestProperty(TEXT("Tags")));
	{
		FScriptSetHelper Helper(Tags, Tags->ContainerPtrToValuePtr<void>(Object));
		const FName Tag(TEXT("Red"));
		Helper.AddElement(&Tag);
		// Adding an equal element again leaves the set unchanged, so Red and Blue together make
		// the 2 expected below.
		Helper.AddElement(&Tag);
		// The element is written through its raw address after being added, as with the map.
		// Rehash is not called in this block; Blue is looked up only once the helper has gone out
		// of scope.
		const int32 Index = Helper.AddDefaultValue_Invalid_NeedsRehash();
		*reinterpret_cast<FName*>(Helper.GetElementPtr(Index)) = TEXT("Blue");
	}
	EXPECT_EQ(Object->Tags.Num(), 2);
	EXPECT_TRUE(Object->Tags.Contains(TEXT("Blue")));
	{
		FScriptSetHelper Helper(Tags, Tags->ContainerPtrToValuePtr<void>(Object));
		const FName Red(TEXT("Red"));
		const int32 RedIndex = Helper.FindElementIndex(&Red);
		// RemoveAt needs a real index, so the test ends here if Red was not found.
		ASSERT_NE(RedIndex, INDEX_NONE);
		Helper.RemoveAt(RedIndex);
		EXPECT_EQ(Helper.Num(), 1);
	}
	// Asks the set itself and not the helper, which shows that the removal reached the member in
	// Object.
	EXPECT_FALSE(Object->Tags.Contains(TEXT("Red")));
}
