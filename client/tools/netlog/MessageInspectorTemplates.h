#pragma once
// The message inspector's panel and row in placeholder art.

inline constexpr const char* kMessageInspectorKey = "Netlog/MessageInspector";
inline constexpr const char* kMessageInspectorRowKey = "Netlog/MessageRow";

void RegisterMessageInspectorTemplates();
