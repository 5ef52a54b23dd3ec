#include "HostConfigFixture.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/PropertyText.h"
#include "UObject/UnrealType.h"

#include <cstddef>
#include <cstdint>

namespace
{
	// One rooted fixture, put back to its class defaults before every input so runs do not depend on each other.
	UHostConfigFixture* GetFixture()
	{
		static UHostConfigFixture* Fixture = []()
		{
			GConfig->HostSetFileText(GGameIni, TEXT(""));
			UHostConfigFixture* NewFixture = NewObject<UHostConfigFixture>();
			NewFixture->AddToRoot();
			return NewFixture;
		}();
		return Fixture;
	}

	void ResetToDefaults(UHostConfigFixture* Fixture)
	{
		const UObject* Defaults = GetDefault<UHostConfigFixture>();
		for (TFieldIterator<FProperty> It(UHostConfigFixture::StaticClass()); It; ++It)
		{
			It->CopyCompleteValue_InContainer(Fixture, Defaults);
		}
	}
}

// The input is ini text: it becomes the game configuration and is loaded into the fixture. The raw input also
// goes straight to each property's importer. Whatever a property then holds must export to text that reads back;
// anything else stops the run as a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	UHostConfigFixture* Fixture = GetFixture();
	ResetToDefaults(Fixture);
	const FString Text((int32)Size, reinterpret_cast<const TCHAR*>(Data));
	GConfig->HostSetFileText(GGameIni, Text);
	Fixture->LoadConfig();
	for (TFieldIterator<FProperty> It(UHostConfigFixture::StaticClass()); It; ++It)
	{
		void* Value = It->ContainerPtrToValuePtr<void>(Fixture);
		ImportPropertyText(*It, Text, Value);
		if (!ImportPropertyText(*It, ExportPropertyText(*It, Value), Value))
		{
			__builtin_trap();
		}
	}
	return 0;
}
