#include "messages/MessageSets.h"

// Swedish error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_sv_SE(MessageMap& /*messages*/) {}
