#include "messages/MessageSets.h"

// Simplified Chinese web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_zh_CN(MessageMap& /*messages*/) {}
