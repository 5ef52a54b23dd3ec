#include "PellmoorNeedsSlotName.h"

namespace
{
	bool IsAllowed(TCHAR Char)
	{
		return FChar::IsAlnum(Char) || Char == TEXT(' ') || Char == TEXT('_') || Char == TEXT('-') || Char == TEXT('.');
	}

	bool IsEdgeChar(TCHAR Char)
	{
		return Char == TEXT('.') || Char == TEXT(' ');
	}
}

bool PellmoorNeedsSlotName::IsSafe(const FString& SlotName)
{
	const int32 Length = SlotName.Len();
	if (Length == 0 || Length > MaxLength || IsEdgeChar(SlotName[0]) || IsEdgeChar(SlotName[Length - 1]) || SlotName.Contains(TEXT("..")))
	{
		return false;
	}
	for (int32 Index = 0; Index < Length; ++Index)
	{
		// Letters and digits of the ASCII range only: anything beyond it may not survive every file system.
		const TCHAR Char = SlotName[Index];
		if (static_cast<uint32>(Char) >= 0x80 || !IsAllowed(Char))
		{
			return false;
		}
	}
	return true;
}
