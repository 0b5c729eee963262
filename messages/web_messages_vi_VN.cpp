#include "messages/MessageSets.h"

// Vietnamese web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_vi_VN(MessageMap& /*messages*/) {}
