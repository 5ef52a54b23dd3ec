/*
 * Prints the properties an object's own class declares to standard output, with arrays opened out
 * to one line per element.
 */
#include "HostPrinters.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/PropertyText.h"
#include "UObject/UnrealType.h"

#include <cstdio>

namespace
{
	void PrintArray(const FArrayProperty* ArrayProperty, const void* Value)
	{
		// The element type is known only at run time, so the helper finds each element's address
		// and Inner describes how to print it.
		FScriptArrayHelper Helper(ArrayProperty, Value);
		std::printf("%s: %d entries\n", *ArrayProperty->GetName(), Helper.Num());
		for (int32 Index = 0; Index < Helper.Num(); ++Index)
		{
			std::printf("  [%d] %s\n", Index, *ExportPropertyText(ArrayProperty->Inner, Helper.GetRawPtr(Index)));
		}
	}
}

void PrintObjectProperties(const UObject* Object)
{
	// Object must not be null, as its class is read at once.
	const UClass* Class = Object->GetClass();
	for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		const FProperty* Property = *It;
		const void* Value = Property->ContainerPtrToValuePtr<void>(Object);
		if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
		{
			PrintArray(ArrayProperty, Value);
			continue;
		}
		std::printf("%s = %s\n", *Property->GetName(), *ExportPropertyText(Property, Value));
	}
}
