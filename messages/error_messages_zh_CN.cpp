#include "messages/MessageSets.h"

// Simplified Chinese error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_zh_CN(MessageMap& /*messages*/) {}
