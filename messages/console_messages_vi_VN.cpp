#include "messages/MessageSets.h"

// Vietnamese console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_vi_VN(MessageMap& /*messages*/) {}
