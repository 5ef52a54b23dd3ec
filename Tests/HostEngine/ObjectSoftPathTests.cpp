/*
 * Checks how text becomes an object: soft paths are split into parts, soft pointers resolve
 * through the asset registry, native types load by script path, and script packages list their
 * types. A soft path is only text until a lookup is made, and the lookup depends on what is
 * registered at that moment. FScopedAsset therefore keeps a registry entry for the length of a
 * block, which lets a test compare results before, during and after it. NamesOf turns lists of
 * types into names, so that whole lists can be compared at once.
 */
#include "CoreMinimal.h"
#include "ReflectionFunctionTypes.h"
#include "ReflectionTestTypes.h"
#include "UObject/Class.h"
#include "UObject/HostAssetRegistry.h"
#include "UObject/HostReflection.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UObjectHash.h"

#include <gtest/gtest.h>

namespace
{
	// Registers an asset for one test.
	struct FScopedAsset
	{
		// Path is initialised before the body runs, so the registration uses the stored copy, the
		// same text the destructor later removes. The object is handed on and not owned here.
		FScopedAsset(const TCHAR* InPath, UObject* Object) : Path(InPath) { FHostAssetRegistry::Get().Register(Path, Object); }
		// Runs on an early return from a failed ASSERT as well, so the entry does not reach later
		// tests through the shared registry.
		~FScopedAsset() { FHostAssetRegistry::Get().Unregister(Path); }
		FString Path;
	};

	// Keeps the input order, so comparing the result with a list checks order as well as content.
	// The entries must not be null.
	template <typename T>
	TArray<FString> NamesOf(const TArray<T*>& Objects)
	{
		TArray<FString> Names;
		for (T* Object : Objects)
		{
			Names.Add(Object->GetName());
		}
		return Names;
	}
}

TEST(ObjectSoftPath, PathsParseTheirParts)
{
	struct FCase
	{
		const TCHAR* Input;
		const TCHAR* AssetPath;
		const TCHAR* SubPath;
		const TCHAR* AssetName;
		const TCHAR* PackageName;
	};
	// The colon is the first divider: /Game/Map.Map:PersistentLevel.Door gives asset path
	// /Game/Map.Map and sub path PersistentLevel.Door, whose dot is left alone. The dot in the
	// asset path then separates package /Game/Map from asset Map. A class prefix with quotes and
	// surrounding blanks are dropped, and None means the same as empty text.
	const FCase Cases[] = {
		{ TEXT("/Game/Presets/Hard.Hard"), TEXT("/Game/Presets/Hard.Hard"), TEXT(""), TEXT("Hard"), TEXT("/Game/Presets/Hard") },
		{ TEXT("/Game/Map.Map:PersistentLevel.Door"), TEXT("/Game/Map.Map"), TEXT("PersistentLevel.Door"), TEXT("Map"), TEXT("/Game/Map") },
		{ TEXT("DataAsset'/Game/Presets/Easy.Easy'"), TEXT("/Game/Presets/Easy.Easy"), TEXT(""), TEXT("Easy"), TEXT("/Game/Presets/Easy") },
		{ TEXT("  /Script/Engine.Actor  "), TEXT("/Script/Engine.Actor"), TEXT(""), TEXT("Actor"), TEXT("/Script/Engine") },
		{ TEXT("None"), TEXT(""), TEXT(""), TEXT(""), TEXT("") },
		{ TEXT(""), TEXT(""), TEXT(""), TEXT(""), TEXT("") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Input);
		const FSoftObjectPath Path(Case.Input);
		EXPECT_EQ(Path.GetAssetPathString(), FString(Case.AssetPath));
		EXPECT_EQ(Path.GetSubPathString(), FString(Case.SubPath));
		EXPECT_EQ(Path.GetAssetName(), FString(Case.AssetName));
		EXPECT_EQ(Path.GetLongPackageName(), FString(Case.PackageName));
		// A path counts as null exactly when its asset path is empty, and as valid in every other
		// case, whether or not an object exists there.
		EXPECT_EQ(Path.IsNull(), FString(Case.AssetPath).IsEmpty());
		EXPECT_EQ(Path.IsValid(), !Path.IsNull());
	}
	EXPECT_EQ(FSoftObjectPath(TEXT("/Game/Map.Map:Door")).ToString(), FString(TEXT("/Game/Map.Map:Door")));
	EXPECT_EQ(FSoftObjectPath(TEXT("/Game/A.A")), FSoftObjectPath(FString(TEXT("/Game/A.A"))));
	// A zero byte would cut the path short and leave another one than the text says: such a text names nothing.
	EXPECT_TRUE(FSoftObjectPath(FString(11, TEXT("/Game/A\0B.C"))).IsNull());
	// The length of 14 counts the 13 visible characters plus the zero, so the zero belongs to the
	// text. Even at the very end, inside the sub path, it voids the whole path.
	EXPECT_TRUE(FSoftObjectPath(FString(14, TEXT("/Game/A.A:Sub\0"))).IsNull());
}

TEST(ObjectSoftPath, SoftPointersResolveRegisteredAssets)
{
	UReflectionTestObject* Asset = NewObject<UReflectionTestObject>();
	TSoftObjectPtr<UReflectionTestObject> Soft(FSoftObjectPath(TEXT("/Game/Test/SoftAsset.SoftAsset")));
	EXPECT_FALSE(Soft.IsNull());
	// Pending means that the path names something but no object is found for it yet, which differs
	// from a null pointer with no path at all.
	EXPECT_TRUE(Soft.IsPending());
	EXPECT_EQ(Soft.Get(), nullptr);
	{
		FScopedAsset Registered(TEXT("/Game/Test/SoftAsset.SoftAsset"), Asset);
		// Soft was already asked in vain before the registration, so this also shows that a failed
		// lookup is not remembered.
		EXPECT_EQ(Soft.Get(), Asset);
		EXPECT_TRUE(Soft.IsValid());
		EXPECT_EQ(Soft.LoadSynchronous(), Asset);
		EXPECT_EQ(Soft.ToString(), FString(TEXT("/Game/Test/SoftAsset.SoftAsset")));
		EXPECT_EQ(Soft.GetAssetName(), FString(TEXT("SoftAsset")));
		// The package path without the object name is enough when the asset is named like its
		// package.
		EXPECT_EQ(FSoftObjectPath(TEXT("/Game/Test/SoftAsset")).ResolveObject(), Asset);
		EXPECT_EQ(LoadObject<UReflectionTestObject>(nullptr, TEXT("/Game/Test/SoftAsset.SoftAsset")), Asset);
		// An object of another class gives null here, as it does through a soft pointer on the
		// next line.
		EXPECT_EQ(LoadObject<UReflectionTestInteractable>(nullptr, TEXT("/Game/Test/SoftAsset.SoftAsset")), nullptr);
		EXPECT_EQ(TSoftObjectPtr<UReflectionTestInteractable>(FSoftObjectPath(TEXT("/Game/Test/SoftAsset.SoftAsset"))).Get(), nullptr);

		TWeakObjectPtr<UReflectionTestObject> Weak = Asset;
		// Asset is a plain local pointer, which the collector cannot see, and the test does not
		// root the object. Its survival shows that a registered asset is kept alive.
		CollectGarbage();
		EXPECT_TRUE(Weak.IsValid());
	}
	// The block has ended and the entry is gone, so the path no longer leads anywhere, although
	// the object itself still exists.
	EXPECT_EQ(FSoftObjectPath(TEXT("/Game/Test/SoftAsset.SoftAsset")).TryLoad(), nullptr);
	EXPECT_TRUE(TSoftObjectPtr<UObject>().IsNull());

	// The pointer is built from an object that is no longer registered; it takes the object's own
	// path and finds it that way.
	TSoftObjectPtr<UObject> FromObject(Asset);
	EXPECT_EQ(FromObject.Get(), Asset);
	EXPECT_EQ(FromObject.ToSoftObjectPath().ToString(), Asset->GetPathName());
}

TEST(ObjectSoftPath, NativeClassesLoadByScriptPath)
{
	const TCHAR* Path = TEXT("/Script/HostEngineTestTypes.ReflectionTestSubObject");
	// The first argument is the class the result must derive from. The same path is accepted for
	// UObject and UReflectionTestObject but refused for the unrelated UReflectionTestInteractable.
	EXPECT_EQ(StaticLoadClass(UObject::StaticClass(), nullptr, Path), UReflectionTestSubObject::StaticClass());
	EXPECT_EQ(StaticLoadClass(UReflectionTestObject::StaticClass(), nullptr, Path), UReflectionTestSubObject::StaticClass());
	EXPECT_EQ(StaticLoadClass(UReflectionTestInteractable::StaticClass(), nullptr, Path), nullptr);
	EXPECT_EQ(StaticLoadClass(UObject::StaticClass(), nullptr, TEXT("/Script/HostEngineTestTypes.NoSuchClass")), nullptr);
	EXPECT_EQ(StaticLoadClass(UObject::StaticClass(), nullptr, TEXT("Class'/Script/CoreUObject.Object'")), UObject::StaticClass());
	EXPECT_EQ(StaticLoadObject(UScriptStruct::StaticClass(), nullptr, TEXT("/Script/HostEngineTestTypes.ReflectionTestStruct")), FReflectionTestStruct::StaticStruct());
	// ANY_PACKAGE allows a search by short name when the package is not given.
	EXPECT_EQ(FindObject<UEnum>(ANY_PACKAGE, TEXT("EReflectionTestMode")), StaticEnum<EReflectionTestMode>());

	const TSoftClassPtr<UReflectionTestObject> SoftClass{ FSoftObjectPath(Path) };
	EXPECT_EQ(SoftClass.Get(), UReflectionTestSubObject::StaticClass());
	EXPECT_EQ(TSoftClassPtr<UReflectionTestInteractable>(FSoftObjectPath(Path)).Get(), nullptr);
	const FSoftClassPath ClassPath(Path);
	EXPECT_EQ(ClassPath.TryLoadClass<UReflectionTestObject>(), UReflectionTestSubObject::StaticClass());
	EXPECT_EQ(ClassPath.TryLoadClass<UReflectionTestInteractable>(), nullptr);
	EXPECT_EQ(FSoftClassPath(UReflectionTestObject::StaticClass()).ToString(), FString(TEXT("/Script/HostEngineTestTypes.ReflectionTestObject")));

	TArray<UClass*> Derived;
	GetDerivedClasses(UReflectionTestObject::StaticClass(), Derived);
	// The base class is not part of its own result. The comparison is exact, so a further subclass
	// of UReflectionTestObject has to be added here.
	EXPECT_EQ(NamesOf(Derived), TArray<FString>({ TEXT("ReflectionTestSubObject") }));
}

TEST(ObjectSoftPath, ScriptPackagesListTheirTypesInDeclarationOrder)
{
	EXPECT_TRUE(FHostReflection::GetScriptPackageNames().Contains(TEXT("/Script/HostEngineTestTypes")));
	EXPECT_TRUE(FHostReflection::GetScriptPackageNames().Contains(TEXT("/Script/CoreUObject")));

	FHostScriptPackageTypes Types;
	ASSERT_TRUE(FHostReflection::GetScriptPackageTypes(TEXT("/Script/HostEngineTestTypes"), Types));
	const TArray<FString> Classes = NamesOf(Types.Classes);
	// These names must appear in this relative order, but other classes may stand between them.
	const TArray<FString> Mine = { TEXT("ReflectionTestInteractable"), TEXT("ReflectionTestInteractableChild"), TEXT("ReflectionTestListener"), TEXT("ReflectionTestHolder"),
		TEXT("ReflectionTestObject"), TEXT("ReflectionTestOwner"), TEXT("ReflectionTestDerivedOwner"), TEXT("ReflectionTestSubObject"), TEXT("ReflectionTestAbstract"), TEXT("ReflectionTestSettings") };
	// INDEX_NONE is -1, so a first hit at index 0 passes. A missing name also gives -1, which is
	// never greater than Previous and so fails the check.
	int32 Previous = INDEX_NONE;
	for (const FString& Name : Mine)
	{
		const int32 Index = Classes.Find(Name);
		EXPECT_GT(Index, Previous) << *Name;
		Previous = Index;
	}
	EXPECT_TRUE(NamesOf(Types.Structs).Contains(TEXT("ReflectionTestDerivedStruct")));
	EXPECT_TRUE(NamesOf(Types.Enums).Contains(TEXT("EReflectionTestLegacy")));
	EXPECT_EQ(NamesOf(Types.DelegateSignatures), TArray<FString>({ TEXT("ReflectionTestSignature__DelegateSignature"), TEXT("ReflectionTestNoParamSignature__DelegateSignature"), TEXT("ReflectionTestQuery__DelegateSignature") }));
	for (UClass* Class : Types.Classes)
	{
		EXPECT_EQ(Class->GetOuter()->GetName(), FString(TEXT("/Script/HostEngineTestTypes")));
	}

	FHostScriptPackageTypes Core;
	ASSERT_TRUE(FHostReflection::GetScriptPackageTypes(TEXT("/Script/CoreUObject"), Core));
	// Exact lists: adding, removing or reordering a core type changes the result and must be
	// followed here.
	EXPECT_EQ(NamesOf(Core.Classes), TArray<FString>({ TEXT("Object"), TEXT("Field"), TEXT("Struct"), TEXT("Class"), TEXT("ScriptStruct"), TEXT("Function"), TEXT("DelegateFunction"), TEXT("Enum"), TEXT("Package") }));
	EXPECT_EQ(NamesOf(Core.Structs), TArray<FString>({ TEXT("Vector"), TEXT("Vector2D"), TEXT("Rotator"), TEXT("Quat"), TEXT("Transform"), TEXT("LinearColor"), TEXT("Color"), TEXT("Box2D"), TEXT("IntPoint"), TEXT("SoftObjectPath"), TEXT("SoftClassPath") }));
	EXPECT_FALSE(FHostReflection::GetScriptPackageTypes(TEXT("/Script/NoSuchModule"), Core));
}
