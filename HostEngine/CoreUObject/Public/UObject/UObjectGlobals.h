#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UPackage;
class FProperty;

COREUOBJECT_API UPackage* GetTransientPackage();

// Everything the object system needs to create one object.
struct COREUOBJECT_API FStaticConstructObjectParameters
{
	explicit FStaticConstructObjectParameters(const UClass* InClass) : Class(InClass) {}

	const UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
	// Object whose reflected property values the new object starts from (after its constructor).
	UObject* Template = nullptr;
	bool bCopyTransientsFromClassDefaults = false;
};

// Creates an object: allocation, naming, constructor, config values, PostInitProperties. Null when the class is
// abstract or missing.
COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

// A name not yet used under Outer: "<BaseName or class name>_<N>".
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);

// Construction state of the object whose constructor is running; NewObject pushes one per object.
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer(UObject* InObj, const FStaticConstructObjectParameters& Params);
	~FObjectInitializer();

	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const { return Class; }
	UObject* GetOuter() const { return Outer; }
	FName GetName() const { return Name; }
	EObjectFlags GetFlags() const { return Flags; }
	UObject* GetArchetype() const { return Template; }

	// Creates a component or other subobject of Outer while Outer's constructor runs.
	template <class TReturnType, class TClassToConstructByDefault = TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, bool bTransient = false) const
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(InOuter, SubobjectName, TReturnType::StaticClass(), TClassToConstructByDefault::StaticClass(), true, bTransient));
	}
	template <class TReturnType>
	TReturnType* CreateOptionalDefaultSubobject(UObject* InOuter, FName SubobjectName, bool bTransient = false) const
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(InOuter, SubobjectName, TReturnType::StaticClass(), TReturnType::StaticClass(), false, bTransient));
	}
	template <class TReturnType>
	TReturnType* CreateEditorOnlyDefaultSubobject(UObject* InOuter, FName SubobjectName, bool bTransient = false) const
	{
		(void)InOuter; (void)SubobjectName; (void)bTransient;
		return nullptr;
	}
	UObject* CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const;

	// Lets a subclass constructor replace the class of a subobject that a base constructor creates.
	template <class T>
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName) const
	{
		SubobjectClassOverrides.Add(SubobjectName, T::StaticClass());
		return *this;
	}
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const;
	const FObjectInitializer& DoNotCreateDefaultSubobject(FName SubobjectName) const;

	// The initializer of the object under construction on this thread.
	static FObjectInitializer& Get();

private:
	UObject* Obj = nullptr;
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags Flags = RF_NoFlags;
	UObject* Template = nullptr;
	mutable TMap<FName, UClass*> SubobjectClassOverrides;
	mutable TSet<FName> SuppressedSubobjects;
};

// Receives the object references that a class or FGCObject reports to the garbage collector.
class COREUOBJECT_API FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;

	// Reports one reference. The collector may clear it when the object is pending kill.
	virtual void HandleObjectReference(UObject*& InObject, const UObject* InReferencingObject, const FProperty* InReferencingProperty) = 0;

	template <class UObjectType>
	void AddReferencedObject(UObjectType*& Object, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		HandleObjectReference(*reinterpret_cast<UObject**>(const_cast<std::remove_const_t<UObjectType>**>(&Object)), ReferencingObject, ReferencingProperty);
	}
	template <class UObjectType>
	void AddReferencedObjects(TArray<UObjectType*>& ObjectArray, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		for (UObjectType*& Object : ObjectArray)
		{
			AddReferencedObject(Object, ReferencingObject, ReferencingProperty);
		}
	}
	template <class UObjectType>
	void AddReferencedObjects(TSet<UObjectType*>& ObjectSet, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		for (UObjectType* Object : ObjectSet)
		{
			UObject* Copy = Object;
			HandleObjectReference(Copy, ReferencingObject, ReferencingProperty);
		}
	}
	template <class KeyType, class ValueType>
	void AddReferencedObjects(TMap<KeyType*, ValueType>& Map, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		for (auto& Pair : Map)
		{
			UObject* Key = Pair.Key;
			HandleObjectReference(Key, ReferencingObject, ReferencingProperty);
		}
	}
	template <class KeyType, class ValueType>
	void AddReferencedObjects(TMap<KeyType, ValueType*>& Map, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		for (auto& Pair : Map)
		{
			AddReferencedObject(Pair.Value, ReferencingObject, ReferencingProperty);
		}
	}
};

// Mark-and-sweep collection of every object that no root, FGCObject or reflected reference reaches.
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags, bool bPerformFullPurge = true);
COREUOBJECT_API bool IsGarbageCollecting();

// Finds an object in memory. With a null outer, Name is a full path ("/Script/Module.Class", "/Game/Asset.Asset").
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass = false);
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass = false);

// Resolves a path the way a load would: registered assets, native types of script packages, objects in memory.
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = 0, void* Sandbox = nullptr, bool bAllowObjectReconciliation = true, void* InstancingContext = nullptr);
COREUOBJECT_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = 0, void* Sandbox = nullptr);

#define ANY_PACKAGE ((UPackage*)-1)

// Out-of-line helpers so the templates below do not need UClass to be complete.
COREUOBJECT_API bool IsChildOfClass_Internal(const UClass* Parent, const UClass* Child);
COREUOBJECT_API UObject* GetDefaultObject_Internal(const UClass* Class);

template <class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer == (UObject*)ANY_PACKAGE ? nullptr : Outer, Name, bExactClass));
}

template <class T>
T* FindObjectChecked(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
	T* Result = FindObject<T>(Outer, Name, bExactClass);
	check(Result);
	return Result;
}

template <class T>
T* FindObjectFast(UObject* Outer, FName Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObjectFast(T::StaticClass(), Outer, Name, bExactClass));
}

template <class T>
T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = 0, void* Sandbox = nullptr)
{
	return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags, Sandbox));
}

template <class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = 0, void* Sandbox = nullptr)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name, Filename, LoadFlags, Sandbox);
}

template <class T>
T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false, void* InInstanceGraph = nullptr)
{
	(void)InInstanceGraph;
	if (!IsChildOfClass_Internal(T::StaticClass(), Class))
	{
		return nullptr;
	}
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	Params.bCopyTransientsFromClassDefaults = bCopyTransientsFromClassDefaults;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template <class T>
T* NewObject(UObject* Outer = (UObject*)GetTransientPackage())
{
	return NewObject<T>(Outer, T::StaticClass());
}

template <class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false, void* InInstanceGraph = nullptr)
{
	return NewObject<T>(Outer, T::StaticClass(), Name, Flags, Template, bCopyTransientsFromClassDefaults, InInstanceGraph);
}

// A new object of SourceObject's class under Outer that starts with SourceObject's reflected property values.
template <class T>
T* DuplicateObject(const T* SourceObject, UObject* Outer, const FName Name = NAME_None)
{
	if (SourceObject == nullptr)
	{
		return nullptr;
	}
	FStaticConstructObjectParameters Params(SourceObject->GetClass());
	Params.Outer = Outer;
	Params.Name = Name;
	Params.Template = const_cast<T*>(SourceObject);
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

// The class default object, built on first use.
template <class T>
const T* GetDefault()
{
	return static_cast<const T*>(GetDefaultObject_Internal(T::StaticClass()));
}

template <class T>
const T* GetDefault(UClass* Class)
{
	return IsChildOfClass_Internal(T::StaticClass(), Class) ? static_cast<const T*>(GetDefaultObject_Internal(Class)) : nullptr;
}

template <class T>
T* GetMutableDefault()
{
	return static_cast<T*>(GetDefaultObject_Internal(T::StaticClass()));
}

template <class T>
T* GetMutableDefault(UClass* Class)
{
	return IsChildOfClass_Internal(T::StaticClass(), Class) ? static_cast<T*>(GetDefaultObject_Internal(Class)) : nullptr;
}
