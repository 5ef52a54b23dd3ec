/*
 * Exercises the life of reflected objects: naming and lookup, default objects, casting, default
 * subobjects, root and kill flags, renaming and duplication. Objects are created under an outer
 * and then found again by name or full path, so the naming rules of the first test underlie the
 * later ones. Packages and default objects are reached by path or class and are not owned by a
 * test, so the tests use separate package paths, and a changed default value has to be put back.
 * Where a check uses ASSERT, a failure ends that test before later lines use the pointer.
 */
#include "CoreMinimal.h"
#include "ReflectionFunctionTypes.h"
#include "ReflectionTestTypes.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

TEST(ObjectLifecycle, NewObjectNamesAreUniquePerOuter)
{
	UPackage* OuterA = CreatePackage(TEXT("/Temp/ObjectNamingA"));
	UPackage* OuterB = CreatePackage(TEXT("/Temp/ObjectNamingB"));
	UReflectionTestObject* First = NewObject<UReflectionTestObject>(OuterA);
	UReflectionTestObject* Second = NewObject<UReflectionTestObject>(OuterA);
	ASSERT_TRUE(First && Second);
	EXPECT_NE(First->GetFName(), Second->GetFName());
	// No name was passed, so one is generated from the class name without its U prefix, plus an
	// underscore and a suffix. Only the prefix is checked, because the suffix depends on what was
	// created before.
	EXPECT_TRUE(First->GetName().StartsWith(TEXT("ReflectionTestObject_"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Second->GetName().StartsWith(TEXT("ReflectionTestObject_"), ESearchCase::CaseSensitive));

	UReflectionTestObject* Named = NewObject<UReflectionTestObject>(OuterA, TEXT("Named"));
	UReflectionTestObject* SameNameElsewhere = NewObject<UReflectionTestObject>(OuterB, TEXT("Named"));
	// Asking for a name already taken in the same outer neither returns nor replaces the existing
	// object: the newcomer gets a different name and Named stays findable. In OuterB the same name
	// was free, because names only have to be unique within one outer.
	UReflectionTestObject* SameNameSameOuter = NewObject<UReflectionTestObject>(OuterA, TEXT("Named"));
	EXPECT_EQ(Named->GetName(), FString(TEXT("Named")));
	EXPECT_EQ(SameNameElsewhere->GetName(), FString(TEXT("Named")));
	EXPECT_NE(SameNameSameOuter->GetFName(), Named->GetFName());
	EXPECT_EQ(FindObject<UReflectionTestObject>(OuterA, TEXT("Named")), Named);
	// With a null outer the text is read as a full path, package before the dot and object after
	// it. That is what picks the object in OuterB although OuterA holds one with the same short
	// name.
	EXPECT_EQ(FindObject<UReflectionTestObject>(nullptr, TEXT("/Temp/ObjectNamingB.Named")), SameNameElsewhere);
	EXPECT_EQ(Named->GetPathName(), FString(TEXT("/Temp/ObjectNamingA.Named")));
	EXPECT_EQ(Named->GetOuter(), OuterA);
	EXPECT_EQ(Named->GetOutermost(), OuterA);
	EXPECT_EQ(Named->GetClass(), UReflectionTestObject::StaticClass());
}

TEST(ObjectLifecycle, NullOuterMeansTransientPackage)
{
	UReflectionTestObject* Object = NewObject<UReflectionTestObject>(nullptr, UReflectionTestObject::StaticClass());
	ASSERT_NE(Object, nullptr);
	EXPECT_EQ(Object->GetOuter(), GetTransientPackage());
	EXPECT_EQ(GetTransientPackage()->GetName(), FString(TEXT("/Engine/Transient")));
	// The outer chain ends in the transient package and passes through no world, so there is none
	// to report.
	EXPECT_EQ(Object->GetWorld(), nullptr);
}

TEST(ObjectLifecycle, ClassDefaultObjectIsBuiltOnFirstUse)
{
	UClass* Class = UReflectionTestSettings::StaticClass();
	// Passing false asks for the default object without building it. The null result needs a
	// process in which nothing has used the default object of this class yet, so this test has to
	// run before the next one, which builds it through GetMutableDefault.
	EXPECT_EQ(Class->GetDefaultObject(false), nullptr);

	const UReflectionTestSettings* Defaults = GetDefault<UReflectionTestSettings>();
	ASSERT_NE(Defaults, nullptr);
	EXPECT_TRUE(Defaults->bConstructed);
	EXPECT_TRUE(Defaults->bPostInitPropertiesCalled);
	EXPECT_EQ(Defaults->Level, 3);
	EXPECT_TRUE(Defaults->HasAllFlags(RF_ClassDefaultObject | RF_ArchetypeObject));
	// Being rooted keeps the default object alive through garbage collection, even when no other
	// object refers to it.
	EXPECT_TRUE(Defaults->IsRooted());
	EXPECT_EQ(Defaults->GetName(), FString(TEXT("Default__ReflectionTestSettings")));
	EXPECT_EQ(Defaults->GetPathName(), FString(TEXT("/Script/HostEngineTestTypes.Default__ReflectionTestSettings")));
	// Both accessors hand out the same object, so a write through the mutable one is visible to
	// every reader of the defaults.
	EXPECT_EQ(GetMutableDefault<UReflectionTestSettings>(), Defaults);
	EXPECT_EQ(Class->GetDefaultObject(false), Defaults);
	EXPECT_EQ(GetDefault<UObject>(Class), Defaults);
	// The class passed in must be compatible with the template type. UReflectionTestObject is
	// unrelated to UReflectionTestSettings, so the result is null and not a wrongly typed pointer.
	EXPECT_EQ(GetDefault<UReflectionTestSettings>(UReflectionTestObject::StaticClass()), nullptr);
}

TEST(ObjectLifecycle, InstancesStartFromConfigValuesOfTheDefaultObject)
{
	UReflectionTestSettings* Defaults = GetMutableDefault<UReflectionTestSettings>();
	// The default object is shared by the whole process, so its value is saved here and restored
	// at the end. The checks in between are EXPECT ones, which do not return early, so a failed
	// check still reaches the restore.
	const int32 Previous = Defaults->Level;
	Defaults->Level = 11;
	// Created after the write: the 11 shows that the instance took its value from the default
	// object, where the previous test found 3.
	UReflectionTestSettings* Instance = NewObject<UReflectionTestSettings>();
	EXPECT_EQ(Instance->Level, 11);
	EXPECT_FALSE(Instance->HasAnyFlags(RF_ClassDefaultObject));
	EXPECT_EQ(Instance->GetArchetype(), Defaults);
	Defaults->Level = Previous;
}

TEST(ObjectLifecycle, ClassFlagsAndConfigNames)
{
	UClass* Settings = UReflectionTestSettings::StaticClass();
	EXPECT_TRUE(Settings->HasAllClassFlags(CLASS_Config | CLASS_DefaultConfig | CLASS_Native));
	EXPECT_EQ(Settings->ClassConfigName, FName(TEXT("Game")));
	EXPECT_EQ(Settings->GetSuperClass(), UObject::StaticClass());

	EXPECT_TRUE(UReflectionTestAbstract::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	// An abstract class refuses to make instances, yet its default object still exists, as the
	// next line checks.
	EXPECT_EQ(NewObject<UReflectionTestAbstract>(), nullptr);
	EXPECT_NE(GetDefault<UReflectionTestAbstract>(), nullptr);

	EXPECT_FALSE(UReflectionTestObject::StaticClass()->HasAnyClassFlags(CLASS_Abstract | CLASS_Config));
	// A class without CLASS_Config still carries a config name, so the name alone does not tell
	// whether a class is configurable.
	EXPECT_EQ(UReflectionTestObject::StaticClass()->ClassConfigName, FName(TEXT("Engine")));
	EXPECT_EQ(UReflectionTestObject::StaticClass()->GetName(), FString(TEXT("ReflectionTestObject")));
	EXPECT_EQ(UReflectionTestObject::StaticClass()->GetPathName(), FString(TEXT("/Script/HostEngineTestTypes.ReflectionTestObject")));
	EXPECT_EQ(UObject::StaticClass()->GetPathName(), FString(TEXT("/Script/CoreUObject.Object")));
	// UClass is described by itself, which ends the chain of GetClass calls.
	EXPECT_EQ(UClass::StaticClass()->GetClass(), UClass::StaticClass());
}

TEST(ObjectLifecycle, CastAndIsAFollowTheClassHierarchy)
{
	UReflectionTestObject* Base = NewObject<UReflectionTestObject>();
	UReflectionTestSubObject* Sub = NewObject<UReflectionTestSubObject>();
	// The pointers are widened to UObject so that the casts below are decided by the object's real
	// class and not by the static type.
	UObject* AsBase = Base;
	UObject* AsSub = Sub;
	const UObject* ConstSub = Sub;

	EXPECT_TRUE(AsSub->IsA<UReflectionTestObject>());
	EXPECT_TRUE(AsSub->IsA(UObject::StaticClass()));
	EXPECT_FALSE(AsBase->IsA<UReflectionTestSubObject>());
	EXPECT_EQ(Cast<UReflectionTestObject>(AsSub), Sub);
	EXPECT_EQ(Cast<UReflectionTestSubObject>(AsBase), nullptr);
	// The static_cast gives the null pointer a type from which Cast can deduce its source.
	EXPECT_EQ(Cast<UReflectionTestSubObject>(static_cast<UObject*>(nullptr)), nullptr);
	EXPECT_EQ(Cast<UReflectionTestObject>(ConstSub), Sub);
	EXPECT_EQ(CastChecked<UReflectionTestSubObject>(AsSub), Sub);
	// ExactCast wants the very same class. Sub is of a child class, so it fails here although Cast
	// to the same type succeeded above.
	EXPECT_EQ(ExactCast<UReflectionTestObject>(AsSub), nullptr);
	EXPECT_TRUE(UReflectionTestSubObject::StaticClass()->IsChildOf(UReflectionTestObject::StaticClass()));
	EXPECT_FALSE(UReflectionTestObject::StaticClass()->IsChildOf<UReflectionTestSubObject>());
	// The class must be the template type or a child of it. A parent class would yield an object
	// lacking the subclass part, so nothing is made.
	EXPECT_EQ(NewObject<UReflectionTestSubObject>(nullptr, UReflectionTestObject::StaticClass()), nullptr);
}

TEST(ObjectLifecycle, DefaultSubobjectsAreCreatedByTheConstructor)
{
	UReflectionTestOwner* Owner = NewObject<UReflectionTestOwner>();
	ASSERT_NE(Owner->Component, nullptr);
	ASSERT_NE(Owner->OptionalComponent, nullptr);
	EXPECT_EQ(Owner->Component->GetOuter(), Owner);
	EXPECT_EQ(Owner->Component->GetName(), FString(TEXT("Component")));
	EXPECT_TRUE(Owner->Component->IsDefaultSubobject());
	EXPECT_FALSE(Owner->Component->HasAnyFlags(RF_ArchetypeObject));
	EXPECT_EQ(Owner->Component->GetClass(), UReflectionTestObject::StaticClass());
	EXPECT_EQ(Owner->Component->GetTypedOuter<UReflectionTestOwner>(), Owner);
	EXPECT_TRUE(Owner->Component->IsIn(Owner));
	// A subobject is joined to an owner that is not a package by a colon: an owner at
	// /Engine/Transient.X would give /Engine/Transient.X:Component.
	EXPECT_EQ(Owner->Component->GetPathName(), Owner->GetPathName() + TEXT(":Component"));

	const UReflectionTestOwner* Defaults = GetDefault<UReflectionTestOwner>();
	ASSERT_NE(Defaults->Component, nullptr);
	EXPECT_TRUE(Defaults->Component->HasAnyFlags(RF_ArchetypeObject | RF_DefaultSubObject));
	// The default object has its own component, which instances must not share, or a change to one
	// owner would reach the others.
	EXPECT_NE(Defaults->Component, Owner->Component);

	UReflectionTestDerivedOwner* Derived = NewObject<UReflectionTestDerivedOwner>();
	ASSERT_NE(Derived->Component, nullptr);
	// The derived owner replaces the class of Component alone; OptionalComponent keeps the class
	// the base chose.
	EXPECT_EQ(Derived->Component->GetClass(), UReflectionTestSubObject::StaticClass());
	EXPECT_EQ(Derived->OptionalComponent->GetClass(), UReflectionTestObject::StaticClass());

	const UReflectionTestSparseOwner* Sparse = NewObject<UReflectionTestSparseOwner>();
	EXPECT_NE(Sparse->Component, nullptr) << "a required subobject is made whatever the subclass asks";
	EXPECT_EQ(Sparse->OptionalComponent, nullptr);
}

TEST(ObjectLifecycle, SubobjectsCannotBeCreatedOutsideConstructors)
{
	UReflectionTestOwner* Owner = NewObject<UReflectionTestOwner>();
	// The object is already constructed at this point, so the request is turned down with null.
	EXPECT_EQ(Owner->CreateDefaultSubobject<UReflectionTestObject>(TEXT("Late")), nullptr);
}

TEST(ObjectLifecycle, PendingKillAndRootFlags)
{
	UReflectionTestObject* Object = NewObject<UReflectionTestObject>();
	EXPECT_TRUE(IsValid(Object));
	EXPECT_TRUE(Object->IsValidLowLevel());
	EXPECT_FALSE(IsValid(nullptr));
	Object->AddToRoot();
	EXPECT_TRUE(Object->IsRooted());
	Object->RemoveFromRoot();
	EXPECT_FALSE(Object->IsRooted());
	Object->MarkPendingKill();
	EXPECT_TRUE(Object->IsPendingKill());
	EXPECT_FALSE(IsValid(Object));
	// Marking the object does not free it. The memory remains a proper object until collection, so
	// the low-level check still passes while IsValid already says no.
	EXPECT_TRUE(Object->IsValidLowLevel());
}

TEST(ObjectLifecycle, RenameMovesTheObject)
{
	UPackage* Outer = CreatePackage(TEXT("/Temp/ObjectRename"));
	UReflectionTestObject* Object = NewObject<UReflectionTestObject>(Outer, TEXT("Before"));
	UReflectionTestObject* Blocker = NewObject<UReflectionTestObject>(Outer, TEXT("Taken"));
	EXPECT_TRUE(Object->Rename(TEXT("After")));
	EXPECT_EQ(FindObject<UReflectionTestObject>(Outer, TEXT("After")), Object);
	EXPECT_EQ(FindObject<UReflectionTestObject>(Outer, TEXT("Before")), nullptr);
	// NewObject picks another name when the wanted one is taken, but Rename refuses and returns
	// false, leaving Blocker under its name.
	EXPECT_FALSE(Object->Rename(TEXT("Taken")));
	EXPECT_EQ(FindObject<UReflectionTestObject>(Outer, TEXT("Taken")), Blocker);
}

TEST(ObjectLifecycle, DuplicateObjectCopiesReflectedValues)
{
	UReflectionTestObject* Source = NewObject<UReflectionTestObject>();
	Source->Count = 99;
	Source->Scores.Add(TEXT("A"), 1);
	// This member has no property describing it, and duplication copies by property. The
	// self-reference makes a raw memory copy visible, because Copy would then hold a non-null
	// pointer.
	Source->NativeOnlyReference = Source;
	UPackage* Outer = CreatePackage(TEXT("/Temp/ObjectDuplicate"));
	UReflectionTestObject* Copy = DuplicateObject(Source, Outer, TEXT("Copy"));
	ASSERT_NE(Copy, nullptr);
	EXPECT_NE(Copy, Source);
	EXPECT_EQ(Copy->GetOuter(), Outer);
	EXPECT_EQ(Copy->Count, 99);
	// FindRef gives a default value for a missing key, so 1 proves that the map entry itself was
	// copied.
	EXPECT_EQ(Copy->Scores.FindRef(TEXT("A")), 1);
	EXPECT_EQ(Copy->NativeOnlyReference, nullptr);
	EXPECT_EQ(GetNameSafe(Copy), FString(TEXT("Copy")));
	EXPECT_EQ(GetNameSafe(nullptr), FString(TEXT("None")));
	EXPECT_EQ(DuplicateObject<UReflectionTestObject>(nullptr, Outer), nullptr);
}
