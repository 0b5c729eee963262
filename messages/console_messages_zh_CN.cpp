#include "messages/MessageSets.h"

// Simplified Chinese console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_zh_CN(MessageMap& /*messages*/) {}
