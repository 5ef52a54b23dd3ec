/*
 * Writes frames as PNG files named by a running number and a cleaned form of their label.
 */
#include "HostFrameSink.h"

#include "HAL/FileManager.h"
#include "HostFrame.h"
#include "HostTesting/HostPngWriter.h"

namespace
{
	// Letters and digits of the label, runs of anything else as one '-', for a file name.
	FString FileNameOf(const FString& Label)
	{
		FString Name;
		bool bGap = false;
		for (int32 Index = 0; Index < Label.Len(); ++Index)
		{
			const TCHAR Character = Label[Index];
			if (!FChar::IsAlnum(Character))
			{
				// A gap counts only after a kept character and is written only before the next
				// one, so no dash leads or trails: "sleep in the bedroll (E)" becomes
				// "sleep-in-the-bedroll-e".
				bGap = !Name.IsEmpty();
				continue;
			}
			if (bGap)
			{
				Name.AppendChar(TEXT('-'));
				bGap = false;
			}
			Name.AppendChar(FChar::ToLower(Character));
		}
		return Name.Len() > 48 ? Name.Left(48) : Name;
	}
}

FHostPngFrameSink::FHostPngFrameSink(const FString& InFolder) : Folder(InFolder)
{
	IFileManager::Get().MakeDirectory(*Folder, true);
}

bool FHostPngFrameSink::Present(const FHostFrame& Frame, const FString& Label)
{
	const FString Path = FString::Printf(TEXT("%s/%02d-%s.png"), *Folder, Written + 1, *FileNameOf(Label));
	if (!HostWritePng(Path, Frame.GetWidth(), Frame.GetHeight(), Frame.GetPixels()))
	{
		return false;
	}
	// A failed write does not advance the number, so the next frame reuses it.
	++Written;
	return true;
}
